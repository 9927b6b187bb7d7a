#include "gamelink/platform/x11/xtest_keyboard_device.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vorlath::platform {

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The X server names a master's XTEST slaves after it: "Virtual core XTEST keyboard".
constexpr std::string_view XTestSuffix = " XTEST keyboard";

} // namespace

std::int32_t XTestKeyboardDevice(xcb_connection_t* connection, std::int32_t masterKeyboard) {
    const auto* xinput = xcb_get_extension_data(connection, &xcb_input_id);
    if (!xinput || !xinput->present)
        return masterKeyboard;
    // Asking for a version older than one asked before on this connection is
    // refused; 2.4 is the newest there is.
    Reply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        connection, xcb_input_xi_query_version(connection, 2, 4), nullptr));
    if (!version || version->major_version < 2)
        return masterKeyboard;
    Reply<xcb_input_xi_query_device_reply_t> devices(xcb_input_xi_query_device_reply(
        connection, xcb_input_xi_query_device(connection, XCB_INPUT_DEVICE_ALL), nullptr));
    if (!devices)
        return masterKeyboard;
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.get()); it.rem;
         xcb_input_xi_device_info_next(&it)) {
        const xcb_input_xi_device_info_t* info = it.data;
        const std::string_view name(
            xcb_input_xi_device_info_name(it.data),
            static_cast<std::size_t>(xcb_input_xi_device_info_name_length(it.data)));
        if (info->type == XCB_INPUT_DEVICE_TYPE_SLAVE_KEYBOARD &&
            info->attachment == masterKeyboard && name.ends_with(XTestSuffix))
            return info->deviceid;
    }
    return masterKeyboard;
}

} // namespace vorlath::platform
