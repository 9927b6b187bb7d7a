#pragma once

#include "gamelink/platform/game_keyboard.h"

namespace vorlath::platform {

// Where no system-wide hot key and no keystroke injection exist (no X display,
// or a windowing platform without them).
class UnsupportedHotKey : public GlobalHotKey {
  public:
    explicit UnsupportedHotKey(HotKeyResult reason = HotKeyResult::NotSupported)
        : Reason_(reason) {}
    HotKeyResult Register(std::function<void()>) override { return Reason_; }
    void Release() override {}

  private:
    HotKeyResult Reason_;
};

class UnsupportedKeyboard : public KeystrokeInjector {
  public:
    bool PressEnter() override { return false; }
    bool TypeText(std::string_view) override { return false; }
};

class UnsupportedFocus : public WindowFocus {
  public:
    KeyboardFocus Focus() override { return {}; }
    WindowId TopLevelUnderPointer() override { return NoWindow; }
    bool WindowExists(WindowId) override { return false; }
};

} // namespace vorlath::platform
