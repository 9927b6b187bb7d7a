#pragma once

#include "gamelink/platform/game_keyboard.h"

namespace vorlath::platform {

// Where no system-wide hot key and no keystroke injection exist (no X display,
// or a windowing platform without them).
class UnsupportedHotKey : public GlobalHotKey {
  public:
    HotKeyResult Register(std::function<void()>) override { return HotKeyResult::NotSupported; }
    void Release() override {}
};

class UnsupportedKeyboard : public KeystrokeInjector {
  public:
    bool PressKey(std::uint16_t, bool) override { return false; }
    bool TypeText(std::string_view) override { return false; }
};

} // namespace vorlath::platform
