# What a browser does its own way: a modal box stays up without a nested
# event loop, the screen reader's mirrors follow the windows, and the report
# is printed through the page's print dialog. What of it rests on Qt's page
# goes through the seam, QtPage.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/QtPage.cmake)
target_sources(tarvelle_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BrowserPrint.cpp ${CMAKE_CURRENT_LIST_DIR}/ModalBox.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/ReportMarkup.cpp ${CMAKE_CURRENT_LIST_DIR}/ScreenReaderMirrors.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/Unit1Print.cpp)
