# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The game finds its package from where its
# program lies, so it runs under any prefix. The layout is a game's: the program in games/, its own library under
# lib/games/.
set(LK_DOC share/doc/lantern-kitchen)
install(TARGETS lantern-kitchen RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_BINARY_DIR}/package/ DESTINATION share/lantern-kitchen)
install(FILES packaging/lantern-kitchen.desktop DESTINATION share/applications)
install(FILES packaging/games.lanternkitchen.LanternKitchen.metainfo.xml DESTINATION share/metainfo)
install(FILES content/UI/Window/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lantern-kitchen.svg)
install(FILES CREDITS.md LICENSE-content DESTINATION ${LK_DOC})

# Under /usr, where a package puts it, the game is described as Debian's tools want it: the copyright in their format,
# which holds the licences' texts, and lintian's overrides. Elsewhere the licence's own text lies beside
# LICENSE-content, which names it.
install(CODE "set(lk_source \"${PROJECT_SOURCE_DIR}\")")
install(CODE [[
    set(docs "${CMAKE_INSTALL_PREFIX}/share/doc/lantern-kitchen")
    if(CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
        file(INSTALL "${lk_source}/packaging/copyright" DESTINATION "${docs}")
        file(INSTALL "${lk_source}/packaging/lintian-overrides" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/lintian/overrides"
            RENAME lantern-kitchen)
    else()
        file(INSTALL "${lk_source}/LICENSE" DESTINATION "${docs}")
    endif()
]])

# The Latin font is Debian's own Quicksand, byte for byte, so the package links to it in place of a copy. The Chinese
# one stays a subset of our own: Noto Sans CJK is a 20 MB collection, of which the game shows a few thousand characters.
# Under /usr the link is relative, as Debian wants it; elsewhere it names the system's font.
install(CODE [[
    set(font "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/lantern-kitchen/Fonts/latin.ttf")
    set(target /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
    if(CMAKE_INSTALL_PREFIX MATCHES "/usr$")
        set(target ../../fonts/truetype/quicksand/Quicksand-Bold.ttf)
    endif()
    file(REMOVE "${font}")
    file(CREATE_LINK ${target} "${font}" SYMBOLIC)
]])

# The manual page is the program's own --help, and the changelog is compressed as Debian keeps it.
set(LK_MANUAL ${CMAKE_BINARY_DIR}/manual/lantern-kitchen.6.gz)
set(LK_CHANGELOG ${CMAKE_BINARY_DIR}/manual/changelog.gz)
add_custom_command(OUTPUT ${LK_MANUAL}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
        python3 ${PROJECT_SOURCE_DIR}/tools/manual/manpage.py $<TARGET_FILE:lantern-kitchen>
            ${PROJECT_SOURCE_DIR}/packaging/changelog ${LK_MANUAL}
    DEPENDS lantern-kitchen ${PROJECT_SOURCE_DIR}/tools/manual/manpage.py ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Writing the manual page")
add_custom_command(OUTPUT ${LK_CHANGELOG}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${LK_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(manual ALL DEPENDS ${LK_MANUAL} ${LK_CHANGELOG})
install(FILES ${LK_MANUAL} DESTINATION share/man/man6)
install(FILES ${LK_CHANGELOG} DESTINATION ${LK_DOC})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lantern-kitchen)
set(CPACK_PACKAGE_VENDOR "The Lantern Kitchen developers")
set(CPACK_PACKAGE_CONTACT "The Lantern Kitchen developers <developers@lanternkitchen.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cook, serve and dress up in a little teahouse")
# Debian shows the description as it stands, so its lines are kept under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A restaurant game for children from five to nine, in English and Chinese.
Steam buns, brew tea and serve the guests through twenty levels, turn a plain
wooden room into a festival hall, collect cards and dress the shopkeeper.
Everything is a tap or a click, and nothing is sent over the network unless
the game is given the address of a service.
.
The game carries its developer tools: debug panels, and a web console that a
hidden sequence of taps starts, which listens on this machine alone unless
the game is told otherwise.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Ours in place of CMake's templates, for whatever generator reads them.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_RESOURCE_FILE_WELCOME ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The driver is loaded at run time, where the scan of the program's libraries does not see it; the Latin font is a
# link into Debian's package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-quicksand")
# The privacy policy and the settings' links open in the desktop's browser, through xdg-open. The few windows of the
# system's own, about a full disk, are drawn with zenity where the desktop has it, which shows Chinese as well;
# without it they fall back on the display's core fonts. Zenity brings a web engine with it, so it is only suggested.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS zenity)
# The Debian source package splits the data into a package of its own; this one holds both.
set(CPACK_DEBIAN_PACKAGE_CONFLICTS lantern-kitchen-data)
set(CPACK_DEBIAN_PACKAGE_REPLACES lantern-kitchen-data)
# Dates the files by the last commit, or by the changelog, unless SOURCE_DATE_EPOCH says otherwise.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_date.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_date.cmake.in ${CPACK_PROJECT_CONFIG_FILE} @ONLY)
include(CPack)
