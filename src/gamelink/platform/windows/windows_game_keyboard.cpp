#include "gamelink/platform/game_keyboard_factory.h"
#include "gamelink/platform/windows/send_input_injector.h"
#include "gamelink/platform/windows/windows_hot_key.h"

namespace vorlath::platform {

GameKeyboard MakeGameKeyboard() {
    return {std::make_unique<WindowsHotKey>(), std::make_unique<SendInputInjector>()};
}

} // namespace vorlath::platform
