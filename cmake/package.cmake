# Installation extras and the Debian package: `cmake --install build` and `cpack --config build/CPackConfig.cmake`.

install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/zr.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/package/zr-vrx.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/host/resources/zr.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME zr)
set(CPACK_PACKAGE_VENDOR "zr")
set(CPACK_PACKAGE_CONTACT "zr developers <zr@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program for scanning-probe microscopy: it shows matrix fields as 2D images and lit 3D surfaces, \
colours them with palettes, draws profiles and histograms, filters, levels and repairs them, compares \
images, analyses indentation curves, logs and replays every processing step, and runs an atomic force \
microscope over TCP. A simulated instrument, zr-instrument, is included.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zr)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${ZR_LIBRARY_DIR})
# Loaded at run time, so no linker records them: the platform plugin, SVG icons and Mesa's OpenGL.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libgl1-mesa-dri | libgl1")
include(CPack)
