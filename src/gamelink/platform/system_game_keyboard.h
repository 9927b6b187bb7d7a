#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <memory>

namespace vorlath::platform {

// The hot key and the keystrokes of the system the editor runs on.
struct GameKeyboard {
    std::unique_ptr<GlobalHotKey> HotKey;
    std::unique_ptr<KeystrokeInjector> Keyboard;
    std::unique_ptr<WindowFocus> Focus;
};

// Before the application object is created: chooses a windowing platform on
// which the game can be reached (on Linux, X11, also under Wayland via XWayland).
void PrepareGameKeyboardPlatform();

// Once the application object exists. Hot key presses arrive on the GUI
// thread from the event loop, never from inside another call of this interface.
GameKeyboard CreateGameKeyboard();

} // namespace vorlath::platform
