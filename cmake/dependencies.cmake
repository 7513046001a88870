find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz raqm)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 libcurl pugixml)

# Tools and tests only.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 fluidsynth sndfile harfbuzz-subset)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# JNI, from the JDK that javac belongs to.
find_package(Java REQUIRED COMPONENTS Runtime Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_programs)
cmake_path(GET jdk_programs PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)
