# What an install holds and how CPack packs it: a .deb for the package manager and a per-user
# tarball the self-update maintains (one folder, a launcher `travenix` at its top).
# The programs go to bin/, the shipped data to share/travenix/: the program finds its data from
# its own folder (../share/travenix), so /usr and the per-user folder work the same.

include(GNUInstallDirs)

# The programs, one line each.
install(TARGETS travenix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)
install(TARGETS travenix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)
install(TARGETS tarvik-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)
install(TARGETS travenix-demo-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)
install(TARGETS travenix-file-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT programa)
install(TARGETS travenix-autoupdate RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)
install(TARGETS travenix-cloud-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT programa)
install(PROGRAMS packaging/travenix-demo DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programa)

# Shipped data: dictionaries, the demo generator's hand-written texts (the demo catalogue is
# generated on the user's first demo run, into a folder the user can write), the simulator's
# hand-written script packages.
install(DIRECTORY data/i18n data/demo-catalogue data/scenarios
        DESTINATION ${CMAKE_INSTALL_DATADIR}/travenix COMPONENT programa)

install(FILES packaging/travenix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT programa)
install(FILES packaging/travenix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT programa)

# Debian wants the copyright, a compressed changelog (gzip -n: no time stamp inside) and
# lintian's overrides with the package.
set(TRAVENIX_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog
                OUTPUT_FILE ${TRAVENIX_CHANGELOG_GZ} COMMAND_ERROR_IS_FATAL ANY)
install(FILES packaging/copyright ${TRAVENIX_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/travenix COMPONENT programa)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME travenix COMPONENT programa)

# The per-user folder's launcher, only in the tarball.
install(PROGRAMS packaging/travenix-portatil DESTINATION . RENAME travenix COMPONENT portatil)

set(CPACK_PACKAGE_NAME travenix)
set(CPACK_PACKAGE_VENDOR "Travenix")
set(CPACK_PACKAGE_CONTACT "Travenix developers <pacotes@travenix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workshop diagnosis with the Tarvik vehicle interface")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Travenix is the workshop program on the PC side of the Tarvik vehicle\n"
    "interface (USB serial or Bluetooth). It keeps the vehicle catalogue, reads\n"
    "and erases faults, shows live parameters, runs actuator tests and\n"
    "adjustments and probes a vehicle's systems. The device simulator and the\n"
    "demo data come with it: travenix-demo starts the program on them.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Both packages from the same components; which ones each takes is decided per generator.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/TravenixCPackGerador.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries: Qt's platform plugins (loaded, not linked) and the screens' font;
# the demo runs on a virtual X server when there is no display.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, xauth")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://travenix.example/")

include(CPack)
