# Packages of the editor, made with cpack. What every package shares is set
# here; cpack_generators.cmake sets what belongs to one kind of package when
# cpack runs, so that the settings of one kind never reach another.
set(CPACK_PACKAGE_NAME vorlath)
set(CPACK_PACKAGE_VENDOR "The Vorlath developers")
set(CPACK_PACKAGE_CONTACT "The Vorlath developers <vorlath@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vorlath.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arena editor for a Warcraft III arena map")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vorlath edits the 65 x 65 custom arenas of a Warcraft III arena map.\n"
    "Paint an arena with a square brush or a flood fill, keep it in a .vrl\n"
    "file, and press F2 in the game to have the editor type the arena into\n"
    "the game's chat.")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake)
include(CPack)
