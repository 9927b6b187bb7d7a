#include "ui/Vorlath_Code.h"
#include "ui/exception_report.h"
#include "ui/vorlath_application.h"

#include "gamelink/platform/system_game_keyboard.h"

int main(int argc, char** argv) {
    using namespace vorlath;
    QString message;
    // The game is reached through the X server; also under Wayland.
    platform::PrepareGameKeyboardPlatform();
    try {
        VorlathApplication application(argc, argv);
        TMainForm MainForm(platform::CreateGameKeyboard());
        if (!MainForm.StartedUp())
            return 1;
        MainForm.show();
        VorlathApplication::exec();
        return 0;
    } catch (...) {
        message = ExceptionMessage(std::current_exception());
    }
    // The application object is gone; a new one shows the message.
    VorlathApplication application(argc, argv);
    ShowException(message);
    return 0;
}
