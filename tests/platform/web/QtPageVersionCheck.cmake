# Runs the configure step's check of Qt's version (cmake -P) on FOUND, the
# version a build would find, with the check of CHECK.
include(${CHECK})
tarvelle_require_qt_page_version(${FOUND})
