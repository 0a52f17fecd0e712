# What every host shares (hosts/common/): the data-folder rule and its
# default, and what more the hosts have in common. One static library, linked
# by the hosts and by kalundo-lists; every .cpp file of the folder goes in.
# Included from CMakeLists.txt before the hosts' own files and the web build.
file(GLOB KALUNDO_HOST_COMMON_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(kalundo_host_common STATIC ${KALUNDO_HOST_COMMON_SOURCES})
target_include_directories(kalundo_host_common PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kalundo_host_common PUBLIC kalundo_core kalundo_i18n)
