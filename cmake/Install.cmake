# `cmake --install` puts the programs where the Filesystem Hierarchy Standard and Debian expect
# them, in two components that become the two Debian packages (cmake/Package.cmake):
#
#   config   zelwifi-config, zelwifi-cli (once it exists), zelwifi-html2c, zelwifi-usersrv; the
#            modules in the private library folder; menu entry, icons, AppStream metadata
#   modsim   zelwifi-modsim, the simulated module for demonstrations and test rigs
#
# Each program brings its man page (docs/man/<program>.1) and, where it has one, its bash
# completion (packaging/completions/<program>). The install check (tests/install) runs the
# installed tree.
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(ZEL_APP_ID example.zel_wifi.Config)
set(ZEL_HOMEPAGE "https://www.zel-wifi.example/" CACHE STRING "The program's home page")
set(ZEL_SCREENSHOT_BASE "https://www.zel-wifi.example/screenshots" CACHE STRING
    "Where main-window.png and udp-tab.png (docs/screenshot.png, docs/udp-tab.png) are published")
set(ZEL_PACKAGE_MAINTAINER "ZEL Electronics <support@zel-wifi.example>" CACHE STRING
    "The packages' maintainer, as \"Name <address>\"")
set(zel_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(zel_generated_dir ${PROJECT_BINARY_DIR}/packaging)

# The releases, newest first; the newest must be this version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
zel_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md)
list(GET ZEL_CHANGELOG_RELEASES 0 zel_newest_release)
set(ZEL_RELEASE_DATE ${ZEL_CHANGELOG_${zel_newest_release}_DATE})
if(NOT zel_newest_release STREQUAL PROJECT_VERSION)
    message(WARNING "CHANGELOG.md's newest release is ${zel_newest_release}, the project is "
        "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}")
endif()

# The programs of each component; a program whose target this build lacks is left out.
set(zel_config_programs zelwifi-config zelwifi-cli zelwifi_html2c_cli zelwifi-usersrv)
set(zel_modsim_programs zelwifi-modsim)
set(ZEL_INSTALLED_PROGRAMS "")

# zel_install_program(<target> <component>): the program, its man page and its completion.
function(zel_install_program target component)
    if(NOT TARGET ${target})
        return()
    endif()
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
    set(page ${PROJECT_SOURCE_DIR}/docs/man/${name}.1)
    if(EXISTS ${page})
        zel_install_man_page(${page} ${component})
    else()
        message(WARNING "${name} has no man page: write docs/man/${name}.1")
    endif()
    if(EXISTS ${zel_packaging_dir}/completions/${name})
        install(FILES ${zel_packaging_dir}/completions/${name}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            COMPONENT ${component})
    endif()
    set(ZEL_INSTALLED_PROGRAMS ${ZEL_INSTALLED_PROGRAMS} ${name} PARENT_SCOPE)
endfunction()

# Man pages carry the version and the release date, and are installed compressed (gzip -9n:
# no name or time stamp inside, so that the same page makes the same file).
find_program(ZEL_GZIP gzip)
add_custom_target(zel_install_files ALL)
# Writes <source>.gz beside <source>.
function(zel_gzip source)
    add_custom_command(OUTPUT ${source}.gz
        COMMAND ${ZEL_GZIP} -9nkf ${source}
        DEPENDS ${source}
        VERBATIM)
    set_property(TARGET zel_install_files APPEND PROPERTY SOURCES ${source}.gz)
endfunction()

function(zel_install_man_page page component)
    get_filename_component(name ${page} NAME)
    configure_file(${page} ${zel_generated_dir}/man/${name} @ONLY)
    if(ZEL_GZIP)
        zel_gzip(${zel_generated_dir}/man/${name})
        set(name ${name}.gz)
    endif()
    install(FILES ${zel_generated_dir}/man/${name} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT ${component})
endfunction()

foreach(program IN LISTS zel_config_programs)
    zel_install_program(${program} config)
endforeach()
foreach(program IN LISTS zel_modsim_programs)
    zel_install_program(${program} modsim)
endforeach()

# The modules: private to the program, which finds them relative to its own folder.
foreach(module zelwifi-html2c zelwifi-webview)
    if(TARGET ${module})
        install(TARGETS ${module} LIBRARY DESTINATION ${ZEL_MODULE_INSTALL_DIR} COMPONENT config)
    endif()
endforeach()

# The menu entry, its icon in the hicolor theme (the SVG, and PNGs rendered from it for
# desktops and software centres that want pixels) and the AppStream metadata.
install(FILES ${zel_packaging_dir}/${ZEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT config)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${ZEL_APP_ID}.svg COMPONENT config)
set(zel_icon_sizes 16 22 24 32 48 64 128 256 512)
set(zel_icon_pngs "")
foreach(size IN LISTS zel_icon_sizes)
    list(APPEND zel_icon_pngs ${zel_generated_dir}/icons/icon-${size}.png)
    install(FILES ${zel_generated_dir}/icons/icon-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${ZEL_APP_ID}.png COMPONENT config)
endforeach()
add_custom_command(OUTPUT ${zel_icon_pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zel_generated_dir}/icons
    COMMAND zel-svgraster --png ${PROJECT_SOURCE_DIR}/resources/app/icon.svg
        ${zel_generated_dir}/icons/icon ${zel_icon_sizes}
    DEPENDS zel-svgraster ${PROJECT_SOURCE_DIR}/resources/app/icon.svg
    VERBATIM)
set_property(TARGET zel_install_files APPEND PROPERTY SOURCES ${zel_icon_pngs})

zel_metainfo_releases(ZEL_METAINFO_RELEASES)
configure_file(${zel_packaging_dir}/${ZEL_APP_ID}.metainfo.xml.in
    ${zel_generated_dir}/${ZEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${zel_generated_dir}/${ZEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT config)

# Each package's documents: the copyright, the changelog made from CHANGELOG.md in Debian's
# form, and for the program the note on the dialout group.
foreach(component config modsim)
    set(package zelwifi-${component})
    zel_debian_changelog(changelog ${package} "${ZEL_PACKAGE_MAINTAINER}")
    # Copied only when it changed, so that a new configure run compresses nothing again.
    file(WRITE ${zel_generated_dir}/${package}/changelog.new "${changelog}")
    configure_file(${zel_generated_dir}/${package}/changelog.new
        ${zel_generated_dir}/${package}/changelog COPYONLY)
    set(docs ${zel_packaging_dir}/debian/copyright)
    if(ZEL_GZIP)
        zel_gzip(${zel_generated_dir}/${package}/changelog)
        list(APPEND docs ${zel_generated_dir}/${package}/changelog.gz)
    else()
        list(APPEND docs ${zel_generated_dir}/${package}/changelog)
    endif()
    if(component STREQUAL config)
        list(APPEND docs ${zel_packaging_dir}/debian/README.Debian)
    endif()
    install(FILES ${docs} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
        COMPONENT ${component})
endforeach()
