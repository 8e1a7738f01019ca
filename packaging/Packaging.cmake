# Install rules and the Debian package. Included once, at the end of the top-level CMakeLists.txt.
#   cmake --install build --prefix /tmp/inst     # the install tree
#   (cd build && cpack -G DEB)                   # signallab_<version>_<arch>.deb

include(GNUInstallDirs)

set(LAB_APP_ID org.signallab.signallab)
set(LAB_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(LAB_ICON_SVG ${LAB_PACKAGING_DIR}/${LAB_APP_ID}.svg)
set(LAB_ICON_SIZES 16 22 24 32 48 64 128 256)

# The PNG icons are rendered from the SVG at build time, so there is one drawing to keep.
add_executable(signallab_render_icon ${LAB_PACKAGING_DIR}/RenderIcon.cpp)
target_link_libraries(signallab_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(LAB_ICON_PNGS)
foreach(size IN LISTS LAB_ICON_SIZES)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${LAB_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND signallab_render_icon ${LAB_ICON_SVG} ${size} ${png}
    DEPENDS signallab_render_icon ${LAB_ICON_SVG}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND LAB_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(signallab_icons ALL DEPENDS ${LAB_ICON_PNGS})

install(TARGETS signallab RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${LAB_PACKAGING_DIR}/${LAB_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LAB_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${LAB_PACKAGING_DIR}/${LAB_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Man pages are installed compressed, as Debian wants them.
set(LAB_MAN_GZ ${CMAKE_BINARY_DIR}/signallab.1.gz)
add_custom_command(
  OUTPUT ${LAB_MAN_GZ}
  COMMAND gzip -9nc ${LAB_PACKAGING_DIR}/signallab.1 > ${LAB_MAN_GZ}
  DEPENDS ${LAB_PACKAGING_DIR}/signallab.1
  COMMENT "Compressing the man page")
add_custom_target(signallab_man ALL DEPENDS ${LAB_MAN_GZ})
install(FILES ${LAB_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The documentation folder: the licence terms in Debian's machine-readable form, the changelog
# (compressed like the man page) and the README with the pictures it shows.
set(LAB_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/signallab)
set(LAB_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${LAB_CHANGELOG_GZ}
  COMMAND gzip -9nc ${LAB_PACKAGING_DIR}/changelog > ${LAB_CHANGELOG_GZ}
  DEPENDS ${LAB_PACKAGING_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(signallab_changelog ALL DEPENDS ${LAB_CHANGELOG_GZ})
install(FILES ${LAB_PACKAGING_DIR}/copyright ${LAB_CHANGELOG_GZ} ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${LAB_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${LAB_DOC_DIR}/docs FILES_MATCHING
        PATTERN "*.png")

# Checks an install into a scratch prefix: every file in place, the menu entry, the metainfo and
# the man page valid, the PNG icons of the sizes their folders name; in a hardened build also the
# Debian package, with lintian where it is installed.
if(LAB_BUILD_TESTS)
  # The unit tests compare the menu entry with the names the application gives its windows.
  target_compile_definitions(lab_tests PRIVATE
                             LAB_DESKTOP_ENTRY="${LAB_PACKAGING_DIR}/${LAB_APP_ID}.desktop")
  add_test(NAME install_tree
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-check -DAPP_ID=${LAB_APP_ID}
                   -DVERSION=${PROJECT_VERSION}
                   -DLINT_PACKAGE=${LAB_HARDENED}
                   "-DICON_SIZES=${LAB_ICON_SIZES}" -P ${LAB_PACKAGING_DIR}/CheckInstall.cmake)
endif()

set(CPACK_PACKAGE_NAME signallab)
set(CPACK_PACKAGE_VENDOR "Signal Labs")
# A project address, as the package's maintainer and in the changelog and copyright files.
set(CPACK_PACKAGE_CONTACT "Signal Labs maintainers <maintainers@signallab.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Trainer for five laboratory works of a signals course")
# Lines of at most 79 characters: the package's control file indents each by one.
set(CPACK_PACKAGE_DESCRIPTION
    "Walsh analysis and synthesis, sampling and sin(x)/x reconstruction,
AM/PM/FM signals and their line spectra, and Fourier series of periodic
signals built harmonic by harmonic. The interface is in Russian or English.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY signallab)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: the graph font, Qt's own Russian texts. The JPEG writer and the
# X11 platform plugin come with libqt6gui6, which the libraries already pull in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
