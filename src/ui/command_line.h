#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorlath {

// What the program's arguments ask for, once Qt has taken its own options.
struct CommandLine {
    // False for more than one argument or for any option: the program prints
    // UsageText and ends with UsageExitCode before any window is shown.
    bool Valid = true;
    // The arena file to open at start, as Load would.
    std::optional<QString> File;
};

inline constexpr int UsageExitCode = 2;
inline constexpr char UsageText[] =
    "Usage: vorlath [FILE]\n"
    "Starts the Vorlath arena editor and opens the arena file FILE.\n";

// arguments: the program's arguments without the program name.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace vorlath
