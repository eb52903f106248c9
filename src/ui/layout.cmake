# The exact scaling of reference lengths; its own library so that app/ and the tests can use it
# without the screens.
add_library(zetra_layout STATIC ${CMAKE_CURRENT_LIST_DIR}/layout.cpp)
target_include_directories(zetra_layout PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zetra_layout PUBLIC zetra_arith zetra_host PRIVATE zetra_warnings)
