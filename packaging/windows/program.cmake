# The Windows program: one vorlath.exe, a window program with its icons, with a
# static Qt linked in. Included by src/ui for the target vorlath.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VORLATH_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(VORLATH_ICONS ${VORLATH_ICON_DIR}/vorlath.ico ${VORLATH_ICON_DIR}/arena-file.ico)
add_custom_command(
    OUTPUT ${VORLATH_ICONS}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/make_icons.py ${VORLATH_ICON_DIR}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_icons.py
    COMMENT "Drawing the program's icons")
configure_file(${CMAKE_CURRENT_LIST_DIR}/vorlath.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vorlath.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vorlath.rc PROPERTIES
    OBJECT_DEPENDS "${VORLATH_ICONS}")
target_sources(vorlath PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vorlath.rc ${VORLATH_ICONS})

# Windows opens no console beside a window program.
set_target_properties(vorlath PROPERTIES WIN32_EXECUTABLE ON)

get_target_property(vorlath_qt_core_type Qt6::Core TYPE)
if(vorlath_qt_core_type STREQUAL "STATIC_LIBRARY")
    # One file with no DLLs beside it: the windows platform and the Windows
    # styles are linked in, the image format plugins are left out (the program
    # reads no pictures), and the sections nothing uses are dropped.
    qt_import_plugins(vorlath
        INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin
        EXCLUDE_BY_TYPE imageformats)
    target_link_options(vorlath PRIVATE -static -Wl,--gc-sections)
endif()

# The installer and the zip take the icons from here.
set(VORLATH_ICON_DIR ${VORLATH_ICON_DIR} PARENT_SCOPE)
