# The Qt whose page the seam (ui/web/QtPage.*, app/platform/web/qt-page.js.in)
# was checked against: the elements, classes and frame Qt builds the page
# from are its private matter and change between releases without notice.
# Another Qt is refused rather than left to break the page quietly.
set(TARVELLE_QT_PAGE_VERSION 6.8.2)

function(tarvelle_require_qt_page_version found)
  if(NOT found VERSION_EQUAL TARVELLE_QT_PAGE_VERSION)
    message(FATAL_ERROR "The page's seam with Qt (ui/web/QtPage.cpp, app/platform/web/qt-page.js.in) was checked "
                        "against Qt ${TARVELLE_QT_PAGE_VERSION}, and this build finds Qt ${found}. Check the seam "
                        "against Qt ${found}'s page, then name that version in ui/web/QtPageVersion.cmake.")
  endif()
endfunction()
