#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <windows.h>

namespace vorlath::platform {

// Keystrokes through SendInput: Enter as a press and a release of VK_RETURN,
// each in its own call; each character as a pair of Unicode key events in one call.
class SendInputInjector final : public KeystrokeInjector {
  public:
    using SendInputFunction = UINT(WINAPI*)(UINT count, LPINPUT inputs, int recordSize);

    // sendInput stands in for the system's SendInput, so that tests can see the records.
    explicit SendInputInjector(SendInputFunction sendInput = &::SendInput)
        : SendInput_(sendInput) {}

    // Sends the release also when the press was refused, so that no key is left down.
    bool PressEnter() override;
    // Stops at the first character that the system does not take in full.
    bool TypeText(std::string_view text) override;

  private:
    SendInputFunction SendInput_;
};

} // namespace vorlath::platform
