#include "ui/command_line.h"

namespace vorlath {

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine commandLine;
    if (arguments.size() > 1) {
        commandLine.Valid = false;
    } else if (arguments.size() == 1) {
        // A file whose name starts with "-" is reached as "./-name".
        if (arguments.front().startsWith(u'-'))
            commandLine.Valid = false;
        else
            commandLine.File = arguments.front();
    }
    return commandLine;
}

} // namespace vorlath
