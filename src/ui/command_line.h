#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorlath {

// What the program's arguments ask for.
struct CommandLine {
    // False for more than one file or for an option other than --help: the
    // program prints UsageText on standard error and ends with UsageExitCode
    // before any window is shown.
    bool Valid = true;
    // --help among the options: the program prints UsageText on standard
    // output and ends with 0, whatever else was given.
    bool Help = false;
    // The arena file to open at start, as Load would.
    std::optional<QString> File;
};

inline constexpr int UsageExitCode = 2;

// The marker that ends the options: every argument after it is a file name,
// even one that starts with "-".
inline constexpr char OptionsEnd[] = "--";

// arguments: the program's arguments without the program name, "--" included.
CommandLine ReadCommandLine(const QStringList& arguments);

// How many of argv's argc entries come before "--": only those are given to
// Qt, which would otherwise take "-platform", "-style" … from a file's name.
int ArgumentsBeforeOptionsEnd(int argc, const char* const* argv);

// The arguments from first on, in the system's encoding of file names.
QStringList ArgumentsFrom(int first, int argc, const char* const* argv);

// The usage, translated when a translation is loaded.
QString UsageText();

} // namespace vorlath
