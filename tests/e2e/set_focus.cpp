// Sets the X input focus where xdotool cannot: to None or to PointerRoot, as
// a closed window or a session without a window manager leaves it; or to a
// window (decimal or hexadecimal), with where the focus falls back to when the
// window closes: none, pointer-root or parent (the root, for a top-level window).

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Named(const char* argument, const char* name) {
    return std::strcmp(argument, name) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "usage: e2e_set_focus none|pointer-root|WINDOW [none|pointer-root|parent]\n");
        return 2;
    }
    xcb_window_t focus = XCB_NONE;
    if (Named(argv[1], "pointer-root"))
        focus = XCB_INPUT_FOCUS_POINTER_ROOT;
    else if (!Named(argv[1], "none"))
        focus = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    std::uint8_t revertTo = XCB_INPUT_FOCUS_PARENT;
    if (argc == 3 && Named(argv[2], "none"))
        revertTo = XCB_INPUT_FOCUS_NONE;
    else if (argc == 3 && Named(argv[2], "pointer-root"))
        revertTo = XCB_INPUT_FOCUS_POINTER_ROOT;

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "e2e_set_focus: no X display\n");
        return 1;
    }
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_set_input_focus_checked(connection, revertTo, focus, XCB_CURRENT_TIME));
    const bool failed = error != nullptr;
    if (failed)
        std::fprintf(stderr, "e2e_set_focus: X error %d\n", error->error_code);
    std::free(error);
    xcb_disconnect(connection);
    return failed ? 1 : 0;
}
