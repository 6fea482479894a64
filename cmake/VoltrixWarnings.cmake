# Shared compile settings for every target of the project.
add_library(voltrix_settings INTERFACE)
target_compile_options(voltrix_settings INTERFACE -Wall -Wextra -Wpedantic)
if(VOLTRIX_WERROR)
  target_compile_options(voltrix_settings INTERFACE -Werror)
endif()
if(VOLTRIX_FUZZ)
  # Coverage for libFuzzer in every library the targets link, and the sanitizers that turn a
  # fault into a crash the fuzzer reports.
  target_compile_options(voltrix_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(voltrix_settings INTERFACE -fsanitize=address,undefined)
elseif(VOLTRIX_SANITIZE)
  target_compile_options(voltrix_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(voltrix_settings INTERFACE -fsanitize=address,undefined)
endif()

# voltrix_add_test(NAME name SOURCES ... LIBS ... [WINDOWS])
# A Qt Test executable run by CTest; window tests run on the offscreen platform.
function(voltrix_add_test)
  cmake_parse_arguments(T "WINDOWS" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test voltrix_settings)
  # Mouse events take the platform path of a real click (window first, then widget), so that
  # what a window does before its widget sees the click is tested too.
  target_compile_definitions(${T_NAME} PRIVATE QTEST_QPA_MOUSE_HANDLING)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_TRACE=1;VOLTRIX_PROGRAM_DIR=${VOLTRIX_PROGRAM_DIR};VOLTRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
  if(T_WINDOWS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS windows)
  endif()
endfunction()
