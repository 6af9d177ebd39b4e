# The programs look for their assets in ../share/perkwell, in the build tree as under an install prefix.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/share")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/share/perkwell" SYMBOLIC)

install(TARGETS perkwell perkwell-server RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/perkwell)
install(FILES assets/embedded/icon.png DESTINATION share/icons/hicolor/48x48/apps RENAME perkwell.png)
install(FILES assets/embedded/icon-256.png DESTINATION share/icons/hicolor/256x256/apps RENAME perkwell.png)

# The entry names the program by its full path, and the prefix is only known when installing. It is made in a folder of
# that prefix's own, so that installs to two prefixes at once do not write the same file.
install(CODE "
    get_filename_component(game \"\${CMAKE_INSTALL_PREFIX}/bin/perkwell\" ABSOLUTE)
    string(SHA1 prefix \"\${game}\")
    set(entry \"${PROJECT_BINARY_DIR}/desktop/\${prefix}/perkwell.desktop\")
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/perkwell.desktop.in\" \"\${entry}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"\${entry}\")")
