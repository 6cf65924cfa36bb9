# Where `cmake --install` puts the program on Windows: one folder, the
# program at its top beside its licence, as Windows programs are laid out.
if(TARVELLE_GUI)
  install(TARGETS tarvelle RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
endif()
