# What a browser does its own way: a modal box stays up without a nested
# event loop.
target_sources(tarvelle_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ModalBox.cpp)
