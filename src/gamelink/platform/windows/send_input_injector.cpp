#include "gamelink/platform/windows/send_input_injector.h"

#include <cstring>

namespace vorlath::platform {

namespace {

// A keyboard record with every other byte zero, padding included: the system
// reads the whole record, so nothing of it may be left to chance.
void SetKeyboardRecord(INPUT& record, WORD virtualKey, DWORD flags) {
    std::memset(&record, 0, sizeof record);
    record.type = INPUT_KEYBOARD;
    record.ki.wVk = virtualKey;
    record.ki.dwFlags = flags;
}

} // namespace

bool SendInputInjector::PressEnter() {
    INPUT press;
    INPUT release;
    SetKeyboardRecord(press, VK_RETURN, 0);
    SetKeyboardRecord(release, VK_RETURN, KEYEVENTF_KEYUP);
    const bool pressed = SendInput_(1, &press, sizeof(INPUT)) == 1;
    const bool released = SendInput_(1, &release, sizeof(INPUT)) == 1;
    return pressed && released;
}

bool SendInputInjector::TypeText(std::string_view text) {
    INPUT keys[2];
    SetKeyboardRecord(keys[0], 0, KEYEVENTF_UNICODE);
    SetKeyboardRecord(keys[1], 0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    for (const char character : text) {
        // Printable ASCII is its own UTF-16 code unit.
        const auto unit = static_cast<WORD>(static_cast<unsigned char>(character));
        keys[0].ki.wScan = unit;
        keys[1].ki.wScan = unit;
        if (SendInput_(2, keys, sizeof(INPUT)) != 2)
            return false;
    }
    return true;
}

} // namespace vorlath::platform
