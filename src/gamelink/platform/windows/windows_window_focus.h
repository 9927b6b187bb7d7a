#pragma once

#include "gamelink/platform/game_keyboard.h"

namespace vorlath::platform {

// The foreground window as the window keystrokes go to. No foreground window
// (the desktop is switching, or the active window has just closed) is no focus.
class WindowsWindowFocus final : public WindowFocus {
  public:
    KeyboardFocus Focus() override;
    WindowId TopLevelUnderPointer() override;
    bool WindowExists(WindowId window) override;
    std::optional<DevicePoint> PointerIn(WindowId window) override;
};

} // namespace vorlath::platform
