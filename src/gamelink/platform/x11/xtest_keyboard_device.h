#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace vorlath::platform {

// The device through which the X server delivers XTEST's key events for the
// master keyboard: its "XTEST keyboard" slave. The server reads those events
// with that device's keymap, which need not be the master's: XWayland gives
// it a keymap of its own (us), while the master shows the one of the
// compositor's keyboard until an XTEST key switches it over. The master
// itself where XInput 2 or the slave is missing.
std::int32_t XTestKeyboardDevice(xcb_connection_t* connection, std::int32_t masterKeyboard);

} // namespace vorlath::platform
