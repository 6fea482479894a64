# Installed like a Linux desktop program: `cmake --install build --prefix P` and the Debian
# package lay down
#
#   P/lib/voltrix/           the program folder, as in the build: voltrix, voltrix-calc,
#                            "Voltrix Database.mdb", voltrix.conf, "art work/"
#   P/bin/voltrix, voltrix-calc          links into it (the programs find their folder
#                                        through the link, as /proc/self/exe names it)
#   P/share/...              menu entry, icons, MIME type of project files, AppStream data,
#                            the manual page of voltrix-calc
#
# The installed voltrix.conf says that the folder is shared: the programs then only read the
# database, and each user's choices are kept under their own data folder.
include(GNUInstallDirs)

set(VOLTRIX_INSTALL_PROGRAM_DIR "lib/voltrix" CACHE STRING
    "The program folder, relative to the installation prefix")
set(desktop_sources "${PROJECT_SOURCE_DIR}/resources/desktop")
set(install_stage "${CMAKE_BINARY_DIR}/install-stage")
set(world_readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# --- the program folder -----------------------------------------------------------------------

install(TARGETS voltrix-calc RUNTIME DESTINATION "${VOLTRIX_INSTALL_PROGRAM_DIR}")
install(FILES "${VOLTRIX_PROGRAM_DIR}/Voltrix Database.mdb"
        DESTINATION "${VOLTRIX_INSTALL_PROGRAM_DIR}" PERMISSIONS ${world_readable})

# The build's template and the setting that marks the folder as installed. It is kept from
# other users in the build folder only: installed, every user who runs the program reads it.
set(config_template "${PROJECT_SOURCE_DIR}/tools/dbbuild/voltrix.conf.in")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${config_template}")
file(READ "${config_template}" VOLTRIX_CONFIG_TEXT)
configure_file("${PROJECT_SOURCE_DIR}/cmake/voltrix-installed.conf.in" "${install_stage}/voltrix.conf"
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
install(FILES "${install_stage}/voltrix.conf" DESTINATION "${VOLTRIX_INSTALL_PROGRAM_DIR}"
        PERMISSIONS ${world_readable})

# Relative links, so that the tree works under any prefix and inside the package.
set(installed_programs voltrix-calc)
if(VOLTRIX_WINDOWS)
  list(APPEND installed_programs voltrix)
endif()
file(MAKE_DIRECTORY "${install_stage}/bin")
file(RELATIVE_PATH bin_to_program_dir "/${CMAKE_INSTALL_BINDIR}" "/${VOLTRIX_INSTALL_PROGRAM_DIR}")
foreach(program IN LISTS installed_programs)
  file(CREATE_LINK "${bin_to_program_dir}/${program}" "${install_stage}/bin/${program}" SYMBOLIC)
  install(FILES "${install_stage}/bin/${program}" DESTINATION "${CMAKE_INSTALL_BINDIR}")
endforeach()

# --- the manual page of voltrix-calc, from its own --help and --version ----------------------

find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(HELP2MAN AND GZIP)
  set(manual_page "${install_stage}/man/voltrix-calc.1")
  add_custom_command(
    OUTPUT "${manual_page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${install_stage}/man"
    COMMAND "${HELP2MAN}" --no-info --section=1 --no-discard-stderr --locale=C.UTF-8
            "--name=calculate the energy savings of Voltrix project files"
            "--output=${manual_page}" "$<TARGET_FILE:voltrix-calc>"
    COMMAND "${GZIP}" -9 -n -f "${manual_page}"
    DEPENDS voltrix-calc
    COMMENT "Writing the manual page of voltrix-calc"
    VERBATIM)
  add_custom_target(voltrix_manual_page ALL DEPENDS "${manual_page}.gz")
  install(FILES "${manual_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  set(VOLTRIX_MANUAL_PAGE ON)
else()
  message(STATUS "help2man or gzip not found: the manual page of voltrix-calc is not built")
  set(VOLTRIX_MANUAL_PAGE OFF)
endif()

# --- the program with windows and its place on the desktop -----------------------------------

if(VOLTRIX_WINDOWS)
  install(TARGETS voltrix RUNTIME DESTINATION "${VOLTRIX_INSTALL_PROGRAM_DIR}")
  set(power_graphs)
  foreach(method RANGE 1 7)
    list(APPEND power_graphs "${VOLTRIX_PROGRAM_DIR}/art work/Power Graph ${method}.jpg")
  endforeach()
  install(FILES ${power_graphs} DESTINATION "${VOLTRIX_INSTALL_PROGRAM_DIR}/art work"
          PERMISSIONS ${world_readable})

  install(FILES "${desktop_sources}/${VOLTRIX_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${desktop_sources}/${VOLTRIX_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  install(FILES "${desktop_sources}/${VOLTRIX_APP_ID}.mime.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME "${VOLTRIX_APP_ID}.xml")
  install(FILES "${PROJECT_SOURCE_DIR}/resources/art/voltrix.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${VOLTRIX_APP_ID}.svg")
  install(DIRECTORY "${VOLTRIX_ICON_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
endif()

# --- the Debian package: cpack in the build folder, or scripts/package.sh ---------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME voltrix)
set(CPACK_PACKAGE_VERSION "${VOLTRIX_VERSION_TEXT}")
set(CPACK_PACKAGE_VENDOR "${VOLTRIX_VERSION_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${VOLTRIX_VERSION_COMPANY_NAME} <support@tarvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "inverter energy saving estimation for fans and pumps")
# Lines of the control file's long description, as Debian wraps them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Voltrix shows how much electrical energy and money a variable-frequency drive"
  "saves on a fan or a pump, compared with the flow control in use today, with the"
  "payback and the two power curves. voltrix-calc calculates saved project files"
  "from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tarvo.example/")
# The libraries are found by dpkg-shlibdeps; the windows are laid out for Arial's metrics, which
# Liberation Sans matches, and no library link names the font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
