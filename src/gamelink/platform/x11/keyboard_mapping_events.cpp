#include "gamelink/platform/x11/keyboard_mapping_events.h"

#include <xcb/xcb.h>

namespace vorlath::platform {

namespace {
// XKB's notifications, told apart by their second byte. (The XCB header for
// XKB does not compile as C++.)
constexpr std::uint8_t XkbNewKeyboardNotify = 0;
constexpr std::uint8_t XkbMapNotify = 1;
} // namespace

bool IsKeyboardMappingChange(const void* rawEvent, std::uint8_t xkbFirstEvent) {
    const auto* event = static_cast<const xcb_generic_event_t*>(rawEvent);
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t*>(event)->request !=
               XCB_MAPPING_POINTER;
    if (xkbFirstEvent != 0 && type == xkbFirstEvent) {
        const std::uint8_t xkbType = static_cast<const std::uint8_t*>(rawEvent)[1];
        return xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify;
    }
    return false;
}

} // namespace vorlath::platform
