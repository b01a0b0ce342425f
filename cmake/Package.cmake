# The Debian packages, built by scripts/package with CPack: zelwifi-config (the program, its
# tools and modules) and zelwifi-modsim (the simulated module, for demonstrations and test
# rigs), one per install component (cmake/Install.cmake). Their dependencies are found by
# dpkg-shlibdeps from the libraries the programs and modules link; only what is loaded at run
# time without being linked is named here.
if(NOT UNIX OR APPLE)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelwifi-config)
set(CPACK_PACKAGE_VENDOR "ZEL Electronics")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)
set(CPACK_ZEL_STRIP ${CMAKE_STRIP})
set(CPACK_COMPONENTS_ALL config modsim)
# Each package's description below begins with its own summary line; a summary for all would
# be put in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEB_COMPONENT_INSTALL ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_CONFIG_PACKAGE_NAME zelwifi-config)
set(CPACK_COMPONENT_CONFIG_DESCRIPTION "configure Wi-Fi to RS232 serial modules
A desktop tool for configuring Wi-Fi to RS232 serial modules. Plug a module
into a serial port, or find it on the local network by UDP, bring it into AT
command mode with one click, read its whole configuration, edit it and write
it back, keep profiles, scan the Wi-Fi networks in reach, and talk to it in raw
AT terminals.
.
Also holds zelwifi-html2c, which turns web pages into C for AVR firmware, and
zelwifi-usersrv, the program's TCP user server on its own.")
# The pictures of the window (the progress pictures, the tools tab) are SVG files drawn by
# Qt's SVG icon engine, a plugin that Qt loads when the first one is shown: the program does
# not link the SVG library, so dpkg-shlibdeps cannot see the need.
set(CPACK_DEBIAN_CONFIG_PACKAGE_DEPENDS "libqt6svg6")
# The program's own texts are built in; Qt's buttons and standard dialogs of a Polish window
# come from Qt's translations, without which they stay English.
set(CPACK_DEBIAN_CONFIG_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_CONFIG_PACKAGE_SUGGESTS "zelwifi-modsim")
set(CPACK_DEBIAN_CONFIG_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/postinst)
set(CPACK_DEBIAN_CONFIG_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_MODSIM_PACKAGE_NAME zelwifi-modsim)
set(CPACK_COMPONENT_MODSIM_DESCRIPTION "simulated Wi-Fi to RS232 module for zelwifi-config
A simulated module that speaks the module's side of the serial protocol on a
pseudo-terminal and, on request, its UDP side on this machine, with faults
(silence, error replies, delays, noise, unplugging, lost datagrams) and a
transcript of every byte: to try, demonstrate and test zelwifi-config without
hardware.")

include(CPack)
