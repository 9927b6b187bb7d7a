# The Windows packages of vorlath.exe: an installer made with NSIS and a plain
# zip, both with the program's licence notice. `cpack` in the build folder makes
# vorlath-<version>-win64.exe and vorlath-<version>-win64.zip.

# Qt is linked statically; the notice says where its source is. A Qt made by
# scripts/build-windows-qt keeps its Debian source package in source/.
get_filename_component(vorlath_qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
file(GLOB vorlath_qt_dsc "${vorlath_qt_prefix}/source/*.dsc")
set(VORLATH_QT_SOURCE_VERSION "${Qt6_VERSION}")
set(VORLATH_QT_SOURCE_FILES "")
if(vorlath_qt_dsc)
    file(STRINGS "${vorlath_qt_dsc}" vorlath_qt_version_line REGEX "^Version: ")
    string(REGEX REPLACE "^Version: " "" VORLATH_QT_SOURCE_VERSION "${vorlath_qt_version_line}")
    file(GLOB vorlath_qt_source_files RELATIVE "${vorlath_qt_prefix}/source"
         "${vorlath_qt_prefix}/source/*")
    list(SORT vorlath_qt_source_files)
    list(JOIN vorlath_qt_source_files "\n      " VORLATH_QT_SOURCE_FILES)
endif()
set(VORLATH_SOURCE_URL "https://vorlath.example.org"
    CACHE STRING "Where the program's source is published; the licence notice names it")
configure_file(${CMAKE_CURRENT_LIST_DIR}/NOTICE.txt.in ${CMAKE_BINARY_DIR}/NOTICE.txt @ONLY)

# Everything at the top of the install folder: the program and the licences.
install(TARGETS vorlath RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/NOTICE.txt DESTINATION .)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION . RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION . RENAME GPL-3.txt)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME Vorlath)
set(CPACK_PACKAGE_VENDOR Vorlath)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the custom arenas of the Vorlath arena map")
set(CPACK_PACKAGE_FILE_NAME vorlath-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vorlath)
set(CPACK_PACKAGE_EXECUTABLES vorlath Vorlath)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/NOTICE.txt)
set(CPACK_STRIP_FILES ON)
# The zip holds the files themselves, no folder around them.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# A 64-bit installer, which installs into the 64-bit Program Files and writes
# the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Vorlath)
set(CPACK_NSIS_DISPLAY_NAME "Vorlath ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${VORLATH_ICON_DIR}/vorlath.ico)
set(CPACK_NSIS_MUI_UNIICON ${VORLATH_ICON_DIR}/vorlath.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME vorlath.exe)
set(CPACK_NSIS_MENU_LINKS NOTICE.txt "Licence and source")
# Arena files open in the editor and show the arena file icon.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  WriteRegStr SHCTX "Software\Classes\.vrl" "" "Vorlath.Arena"
  WriteRegStr SHCTX "Software\Classes\Vorlath.Arena" "" "Vorlath arena"
  WriteRegStr SHCTX "Software\Classes\Vorlath.Arena\DefaultIcon" "" "$INSTDIR\vorlath.exe,1"
  WriteRegStr SHCTX "Software\Classes\Vorlath.Arena\shell\open\command" "" '"$INSTDIR\vorlath.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  ReadRegStr $0 SHCTX "Software\Classes\.vrl" ""
  StrCmp $0 "Vorlath.Arena" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.vrl"
  DeleteRegKey SHCTX "Software\Classes\Vorlath.Arena"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ; The program's settings (the recent files, the folder last used).
  DeleteRegKey HKCU "Software\Vorlath\Vorlath"
  DeleteRegKey /ifempty HKCU "Software\Vorlath"
]])

include(CPack)
