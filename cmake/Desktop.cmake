# What makes an installed Quillon known to the desktop, and its guide.

set(identifier com.kestravo.quillon)
install(FILES resources/desktop/${identifier}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${identifier}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES resources/icons/quillon.svg RENAME ${identifier}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(CODE "
    set(quillonDataFolder \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    set(quillonProgram \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quillon>\")
    set(quillonEntry ${identifier}.desktop)")
install(SCRIPT cmake/InstallDesktop.cmake)

# The guide lies at the same place from the program in the build folder as under a prefix.
install(FILES docs/guide.html DESTINATION share/doc/quillon)
install(DIRECTORY docs/images DESTINATION share/doc/quillon)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share/doc)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/docs ${PROJECT_BINARY_DIR}/share/doc/quillon SYMBOLIC)
