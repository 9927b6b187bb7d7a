#pragma once

#include <cstdint>

namespace vorlath::platform {

// Whether an X event (an xcb_generic_event_t) says that the keyboard's mapping
// changed: a core mapping notification for the keyboard, or XKB's new-keyboard
// or map notification. xkbFirstEvent is XKB's first event code, 0 without XKB.
bool IsKeyboardMappingChange(const void* event, std::uint8_t xkbFirstEvent);

} // namespace vorlath::platform
