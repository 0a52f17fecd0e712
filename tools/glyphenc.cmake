# The glyph encoder, glyphenc, a program the build runs (text/text.cmake runs
# it once per face). Built in this one place: included by tools/tools.cmake
# for a native build, and by tools/host/CMakeLists.txt, the project a cross
# build (the browser's) builds for the machine it runs on.
add_executable(glyphenc ${CMAKE_CURRENT_LIST_DIR}/glyphenc.cpp)
target_include_directories(glyphenc PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_features(glyphenc PRIVATE cxx_std_20)
