# The program's version data: a VS_VERSIONINFO block written at build time by the tool
# voltrix_versionblock (tools/versionblock) and compiled into an ELF section of its own,
# where FileMetaData (src/app/version) reads it back.

# Must match VersionData::SectionName in src/app/version/VersionData.h.
set(VOLTRIX_VERSION_SECTION ".voltrix_version")

# The texts of the block; the comments name the platforms this build runs on.
set(VOLTRIX_VERSION_PRODUCT_NAME "Voltrix")
set(VOLTRIX_VERSION_COMPANY_NAME "Tarvo Drive Systems")
set(VOLTRIX_VERSION_COMMENTS "Linux : Debian 12")

# voltrix_embed_version_block(<target>)
# Gives the executable <target> the version block, from VOLTRIX_VERSION_TEXT ("1.07").
# Call it in the folder that creates <target>.
function(voltrix_embed_version_block target)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_block.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND voltrix_versionblock
            --version "${VOLTRIX_VERSION_TEXT}"
            --translation 1033:1200
            --string "Comments=${VOLTRIX_VERSION_COMMENTS}"
            --string "CompanyName=${VOLTRIX_VERSION_COMPANY_NAME}"
            --string "FileVersion=${VOLTRIX_VERSION_TEXT}"
            --string "InternalName=Voltrix"
            --string "OriginalFilename=voltrix"
            --string "ProductName=${VOLTRIX_VERSION_PRODUCT_NAME}"
            --string "ProductVersion=${VOLTRIX_VERSION_TEXT}"
            --section "${VOLTRIX_VERSION_SECTION}"
            --output "${source}"
    DEPENDS voltrix_versionblock "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    COMMENT "Writing the version block of ${target}"
    VERBATIM)
  set_source_files_properties("${source}" PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE "${source}")
endfunction()
