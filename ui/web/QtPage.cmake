# The Qt whose page the seam (ui/web/QtPage.*, app/platform/web/qt-page.js.in)
# was checked against: the elements, classes and frame Qt builds the page
# from are its private matter and change between releases without notice.
# Another Qt is refused here rather than left to break the page quietly.
set(TARVELLE_QT_PAGE_VERSION 6.8.2)
if(NOT Qt6_VERSION VERSION_EQUAL TARVELLE_QT_PAGE_VERSION)
  message(FATAL_ERROR "The page's seam with Qt (ui/web/QtPage.cpp, app/platform/web/qt-page.js.in) was checked "
                      "against Qt ${TARVELLE_QT_PAGE_VERSION}, and this build finds Qt ${Qt6_VERSION}. Check the "
                      "seam against Qt ${Qt6_VERSION}'s page, then name that version in ui/web/QtPage.cmake.")
endif()
set(TARVELLE_QT_PAGE_VERSION ${TARVELLE_QT_PAGE_VERSION} PARENT_SCOPE)
string(REPLACE "." "," qt_page_version_parts ${TARVELLE_QT_PAGE_VERSION})
target_compile_definitions(tarvelle_ui PRIVATE "TARVELLE_QT_PAGE_VERSION=QT_VERSION_CHECK(${qt_page_version_parts})")
target_sources(tarvelle_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/QtPage.cpp)
