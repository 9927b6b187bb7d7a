#include "ui/command_line.h"

#include "ui/editor_texts.h"

#include <cstring>

namespace vorlath {

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine commandLine;
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded) {
            files.append(argument);
        } else if (argument == QLatin1String(OptionsEnd)) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help")) {
            commandLine.Help = true;
        } else if (argument.startsWith(u'-')) {
            // A lone "-" too: the editor reads no arena from standard input.
            commandLine.Valid = false;
        } else {
            files.append(argument);
        }
    }
    if (files.size() > 1)
        commandLine.Valid = false;
    else if (files.size() == 1)
        commandLine.File = files.front();
    if (!commandLine.Valid)
        commandLine.File.reset();
    return commandLine;
}

int ArgumentsBeforeOptionsEnd(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], OptionsEnd) == 0)
            return i;
    return argc;
}

QStringList ArgumentsFrom(int first, int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = first; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString UsageText() {
    return Texts::tr("Usage: vorlath [FILE]\n"
                     "       vorlath -- FILE\n"
                     "       vorlath --help\n"
                     "Starts the Vorlath arena editor and opens the arena file FILE.\n"
                     "After --, FILE may start with a dash.\n");
}

} // namespace vorlath
