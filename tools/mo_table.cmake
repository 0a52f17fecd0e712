# mo_table, a program the browser's build runs: the page's table of strings
# from the compiled catalogues (po/page_strings.cmake). Built in this one
# place: included by tools/tools.cmake for a native build (its test), and by
# tools/host/CMakeLists.txt for a cross build.
add_executable(mo_table ${CMAKE_CURRENT_LIST_DIR}/mo_table.cpp)
target_include_directories(mo_table PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_features(mo_table PRIVATE cxx_std_20)
