# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The game finds its package from where its
# program lies, so it runs under any prefix.
install(TARGETS lantern-kitchen RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/package/ DESTINATION share/lantern-kitchen)
install(FILES packaging/lantern-kitchen.desktop DESTINATION share/applications)
install(FILES packaging/games.lanternkitchen.LanternKitchen.metainfo.xml DESTINATION share/metainfo)
install(FILES content/UI/Window/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lantern-kitchen.svg)
install(FILES CREDITS.md DESTINATION share/doc/lantern-kitchen)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lantern-kitchen)
set(CPACK_PACKAGE_CONTACT "The Lantern Kitchen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cook, serve and dress up in a little teahouse")
set(CPACK_PACKAGE_DESCRIPTION "A restaurant game for children from five to nine, in English and Chinese.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The driver is loaded at run time, where the scan of the program's libraries does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1-mesa-dri)
# The few windows of the system's own, about a full disk, are drawn with it where the desktop has it, which shows
# Chinese as well; without it they fall back on the display's core fonts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS zenity)
include(CPack)
