#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <windows.h>

#include <functional>

namespace vorlath::platform {

// Identifier of the F2 registration.
inline constexpr int HotKeyId = 50528;

// F2 as a system-wide hot key. The presses arrive as WM_HOTKEY on a
// message-only window of this object's own, so they reach it through any
// message loop of the GUI thread (Qt's included) without going through a
// widget's native event handling. A held F2 is one press: MOD_NOREPEAT asks
// the system for that, and since not every system honours it (Wine does not),
// presses are also ignored until F2 has been seen up again.
class WindowsHotKey final : public GlobalHotKey {
  public:
    WindowsHotKey() = default;
    ~WindowsHotKey() override;
    WindowsHotKey(const WindowsHotKey&) = delete;
    WindowsHotKey& operator=(const WindowsHotKey&) = delete;

    // Must be called on the thread whose message loop is to receive the presses.
    HotKeyResult Register(std::function<void()> onPress) override;
    void Release() override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Pressed();
    void WatchRelease();

    HWND Window_ = nullptr;
    bool Held_ = false;
    std::function<void()> OnPress_;
};

} // namespace vorlath::platform
