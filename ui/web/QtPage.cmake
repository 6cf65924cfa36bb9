# The C++ side of the seam with Qt's page, built only against the Qt it was
# checked against (QtPageVersion.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/QtPageVersion.cmake)
tarvelle_require_qt_page_version(${Qt6_VERSION})
set(TARVELLE_QT_PAGE_VERSION ${TARVELLE_QT_PAGE_VERSION} PARENT_SCOPE)
set(TARVELLE_QT_PAGE_VERSION_CHECK ${CMAKE_CURRENT_LIST_DIR}/QtPageVersion.cmake PARENT_SCOPE)
string(REPLACE "." "," qt_page_version_parts ${TARVELLE_QT_PAGE_VERSION})
target_compile_definitions(tarvelle_ui PRIVATE "TARVELLE_QT_PAGE_VERSION=QT_VERSION_CHECK(${qt_page_version_parts})")
target_sources(tarvelle_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtPage.cpp)
# A window is placed again through its platform window (RefitWindows).
target_link_libraries(tarvelle_ui PRIVATE Qt6::GuiPrivate)
