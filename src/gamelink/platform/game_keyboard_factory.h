#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <memory>

namespace vorlath::platform {

// The hot key and the keystroke injection of the system the program runs on.
struct GameKeyboard {
    std::unique_ptr<GlobalHotKey> HotKey;
    std::unique_ptr<KeystrokeInjector> Keystrokes;
};

// Each platform's backend defines this in a source of its own.
GameKeyboard MakeGameKeyboard();

} // namespace vorlath::platform
