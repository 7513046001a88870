set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)

# The build tree has the shape of an installation, so programs find their assets the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(PLIMBO_ASSETS ${PROJECT_BINARY_DIR}/share/plimbo)

# Options are plain structs with defaults, so leaving fields out of an initialiser is the idiom here.
# GCC 12 reports -Wrestrict inside its own std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(PLIMBO_SANITIZERS)
    add_compile_options(-fsanitize=${PLIMBO_SANITIZERS} -fno-sanitize-recover=all -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${PLIMBO_SANITIZERS})
endif()

# plimbo_library(<name> <folder> [USES <libraries>...] [HIDES <libraries>...])
# Builds every source below <folder> but main.cpp. Its headers may show USES, never HIDES.
function(plimbo_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
