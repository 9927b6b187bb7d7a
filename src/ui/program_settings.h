#pragma once

#include <string_view>

namespace vorlath {

// Settings of the program, kept together so that a release changes them here only.

// Task-bar text and main window caption.
inline constexpr std::string_view ApplicationTitle = "Vorlath";
// Names the folder of the program's data and its settings, with the title.
inline constexpr std::string_view OrganizationName = "Vorlath";
// The desktop entry that starts the editor, without ".desktop": desktops match
// the running window to its menu entry and icon by it.
inline constexpr std::string_view DesktopFileName = "org.example.vorlath";
// The editor's version, shown in the help window.
inline constexpr std::string_view EditorVersion = "2.1";
// The version of the arena map that the help text refers to.
inline constexpr std::string_view MapVersion = "2.1";
// Where updates of the editor are published; the help text names it.
inline constexpr std::string_view WebSite = "https://vorlath.example.org";

} // namespace vorlath
