#include "gamelink/platform/system_game_keyboard.h"
#include "gamelink/platform/windows/send_input_injector.h"
#include "gamelink/platform/windows/windows_hot_key.h"
#include "gamelink/platform/windows/windows_window_focus.h"

namespace vorlath::platform {

// Qt's own Windows platform reaches every window: nothing to choose.
void PrepareGameKeyboardPlatform() {}

GameKeyboard CreateGameKeyboard() {
    return {std::make_unique<WindowsHotKey>(), std::make_unique<SendInputInjector>(),
            std::make_unique<WindowsWindowFocus>()};
}

} // namespace vorlath::platform
