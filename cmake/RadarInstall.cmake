# `cmake --install` lays the program out as a desktop expects: the programs in
# bin, the shipped data as read-only defaults in share/velmoraradar (the
# program seeds the user's data folder from them on first start), the desktop
# entry, AppStream metadata and icons, and radar-cli's manual page (written at
# build time by radar-cli itself). The translations are compiled into the
# programs, so there is nothing of them to install.
include(GNUInstallDirs)

install(TARGETS VelmoraRadar radar-cli radar-drawserver
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/RadarExtr.dat data/RadarTab.dat data/RadarSis1.dat data/RadarSis2.dat
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmoraradar
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(DIRECTORY data/skins/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmoraradar/skins
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(FILES data/desktop/org.velmoraradar.VelmoraRadar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/desktop/org.velmoraradar.VelmoraRadar.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_BINARY_DIR}/man/radar-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
