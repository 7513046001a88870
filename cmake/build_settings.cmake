set(PLIMBO_SERVER "local" CACHE STRING "The makers' server when a host names none: an address, 'local' or 'none'")
set(PLIMBO_PACKAGE 62 CACHE STRING "The number by which the server knows this game")
set(PLIMBO_TEXT_KEY 0x5a CACHE STRING "The byte that the language files are XORed with")
set(PLIMBO_NAME_SHIFT 0x17 CACHE STRING "The byte that is added to restore the resource-name table")

# Gives "build_settings.h" to whatever links it.
configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in generated/build_settings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${PROJECT_BINARY_DIR}/generated)
