# What `cmake --install` lays out besides the programs (desktop entry, icons,
# AppStream metadata, man pages) and the .deb that `cpack -G DEB` makes of it.
include(GNUInstallDirs)

set(packaging_dir "${PROJECT_SOURCE_DIR}/packaging")

install(FILES "${packaging_dir}/${LOBETRACKER_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

configure_file("${packaging_dir}/${LOBETRACKER_APP_ID}.metainfo.xml.in"
    "${PROJECT_BINARY_DIR}/packaging/${LOBETRACKER_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${LOBETRACKER_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# PNGs rendered from the SVG by scripts/render-icons.sh.
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES "${packaging_dir}/icons/${size}x${size}/lobetracker.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${packaging_dir}/icons/lobetracker.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# Man pages from each program's --help and --version, so they never drift
# from what the programs say.
find_program(HELP2MAN help2man)
if(HELP2MAN)
    set(man_default ON)
else()
    set(man_default OFF)
endif()
option(LOBETRACKER_MAN_PAGES "Make and install man pages (needs help2man)" ${man_default})
if(LOBETRACKER_MAN_PAGES)
    if(NOT HELP2MAN)
        message(FATAL_ERROR "LOBETRACKER_MAN_PAGES needs help2man "
                            "(scripts/install-deps.sh --packaging)")
    endif()
    set(man_programs lobetracker-sim "simulated cam-profile logger on a pseudo-terminal")
    if(LOBETRACKER_WITH_QT)
        list(APPEND man_programs
            lobetracker "upload, graph and compare cam profiles from the Logvane Micro"
            lobetracker-cli "the Lobetracker commands, for scripts and without a display")
    endif()
    set(man_pages "")
    while(man_programs)
        list(POP_FRONT man_programs program summary)
        set(page "${PROJECT_BINARY_DIR}/man/${program}.1")
        # Sections --help does not tell: the port permission (not for the
        # simulator, which makes its own device) and the other pages.
        set(includes "${packaging_dir}/man/see-also.h2m")
        if(NOT program STREQUAL "lobetracker-sim")
            list(PREPEND includes "${packaging_dir}/man/serial-port.h2m")
        endif()
        list(TRANSFORM includes PREPEND "--include=" OUTPUT_VARIABLE include_options)
        add_custom_command(OUTPUT "${page}.gz"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/man"
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                "${HELP2MAN}" --no-info --section=1 "--name=${summary}"
                ${include_options} "--output=${page}" "$<TARGET_FILE:${program}>"
            COMMAND gzip -9nf "${page}"
            DEPENDS ${program} ${includes}
            COMMENT "Man page of ${program}"
            VERBATIM)
        list(APPEND man_pages "${page}.gz")
    endwhile()
    add_custom_target(man_pages ALL DEPENDS ${man_pages})
    install(FILES ${man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

# `cmake --install` of this build into a scratch folder, checked.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
add_test(NAME packaging_install_layout
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${PROJECT_BINARY_DIR}"
        "-DPREFIX=${PROJECT_BINARY_DIR}/install-check" "-DAPP_ID=${LOBETRACKER_APP_ID}"
        "-DVERSION=${PROJECT_VERSION}" "-DWITH_QT=${LOBETRACKER_WITH_QT}"
        "-DMAN_PAGES=${LOBETRACKER_MAN_PAGES}" "-DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE}"
        "-DAPPSTREAMCLI=${APPSTREAMCLI}" -P "${PROJECT_SOURCE_DIR}/cmake/check_install_layout.cmake")
set_tests_properties(packaging_install_layout PROPERTIES LABELS packaging)

set(CPACK_PACKAGE_NAME lobetracker)
set(CPACK_PACKAGE_VENDOR "The Lobetracker developers")
set(CPACK_PACKAGE_CONTACT "Lobetracker maintainers <maintainers@users.noreply.c-seed-5e5302f2.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program of the Logvane Micro cam-profile logger")
set(CPACK_PACKAGE_DESCRIPTION
    "Lobetracker uploads the cam profiles that the Logvane Micro logger recorded\n"
    "over a serial port, keeps the cam records in a grid, graphs profiles against\n"
    "a baseline cam, finds the advance or retard that matches best, reports\n"
    "events at ten lift levels and estimates compression ratio and leakage.\n"
    "lobetracker-cli does the same from scripts, without a display, and\n"
    "lobetracker-sim simulates the logger on a pseudo-terminal.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps computes Depends from the libraries the programs link; Qt's
# platform plugins come with libqt6gui6, which that list holds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
