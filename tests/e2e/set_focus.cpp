// Sets the X input focus where xdotool cannot: to None or to PointerRoot, as
// a closed window or a session without a window manager leaves it; or to a
// window, given in decimal or hexadecimal.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2e_set_focus none|pointer-root|WINDOW\n");
        return 2;
    }
    xcb_window_t focus = XCB_NONE;
    if (std::strcmp(argv[1], "pointer-root") == 0)
        focus = XCB_INPUT_FOCUS_POINTER_ROOT;
    else if (std::strcmp(argv[1], "none") != 0)
        focus = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "e2e_set_focus: no X display\n");
        return 1;
    }
    xcb_generic_error_t* error = xcb_request_check(
        connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, focus, XCB_CURRENT_TIME));
    const bool failed = error != nullptr;
    if (failed)
        std::fprintf(stderr, "e2e_set_focus: X error %d\n", error->error_code);
    std::free(error);
    xcb_disconnect(connection);
    return failed ? 1 : 0;
}
