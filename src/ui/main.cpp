#include "ui/Vorlath_Code.h"
#include "ui/clean_quit.h"
#include "ui/command_line.h"
#include "ui/editor_instance.h"
#include "ui/exception_report.h"
#include "ui/vorlath_application.h"

#include "gamelink/platform/system_game_keyboard.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace vorlath;
    // Help needs no display, so it is answered before Qt starts.
    if (ReadCommandLine(ArgumentsFrom(1, argc, argv)).Help) {
        std::fputs(UsageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Qt sees only the arguments before "--"; the ones after it are file names.
    int qtArgc = ArgumentsBeforeOptionsEnd(argc, argv);
    const QStringList afterOptions = ArgumentsFrom(qtArgc, argc, argv);
    QString message;
    // The game is reached through the X server; also under Wayland.
    platform::PrepareGameKeyboardPlatform();
    try {
        VorlathApplication application(qtArgc, argv);
        // Qt has taken its own options (-platform, -style …) by now.
        const CommandLine commandLine =
            ReadCommandLine(VorlathApplication::arguments().mid(1) + afterOptions);
        if (!commandLine.Valid) {
            std::fputs(UsageText().toLocal8Bit().constData(), stderr);
            return UsageExitCode;
        }
        // Signals end the program as closing the window does, keyboard given back.
        const QuitOnSignals quitOnSignals;
        // Before F2: a file opened while an editor runs goes to that editor.
        EditorInstance instance;
        if (commandLine.File && instance.HandOver(*commandLine.File))
            return 0;
        TMainForm MainForm(platform::CreateGameKeyboard());
        if (!MainForm.StartedUp())
            return 1;
        instance.Receive(MainForm);
        MainForm.PlaceAtStart();
        MainForm.ShowAndOpen(commandLine.File);
        VorlathApplication::exec();
        return 0;
    } catch (...) {
        message = ExceptionMessage(std::current_exception());
    }
    // The application object is gone; a new one shows the message.
    VorlathApplication application(qtArgc, argv);
    ShowException(message);
    return 0;
}
