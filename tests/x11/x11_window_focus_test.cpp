// Which top-level window the X11 backend finds for the focus and the pointer,
// against a real X server (run through with_xvfb.sh): a window without a window
// manager, and a client that a window manager has put into a frame.

#include "gamelink/platform/x11/x11_window_focus.h"
#include "x11_test_support.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vorlath::platform {
namespace {

class X11WindowFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xcb_connection_has_error(connection.Handle))
            GTEST_SKIP() << "no X display";
    }
    void TearDown() override {
        SetFocus(XCB_INPUT_FOCUS_POINTER_ROOT);
        for (const xcb_window_t window : TopLevels)
            xcb_destroy_window(connection.Handle, window);
        Sync();
    }

    xcb_window_t Window(xcb_window_t parent, std::int16_t x, std::int16_t y, std::uint16_t width,
                        std::uint16_t height) {
        const xcb_screen_t* screen =
            xcb_setup_roots_iterator(xcb_get_setup(connection.Handle)).data;
        const xcb_window_t window = xcb_generate_id(connection.Handle);
        xcb_create_window(connection.Handle, XCB_COPY_FROM_PARENT, window, parent, x, y, width,
                          height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0,
                          nullptr);
        xcb_map_window(connection.Handle, window);
        if (parent == connection.Root())
            TopLevels.push_back(window);
        return window;
    }

    // What a window manager puts on the client windows it manages.
    void MarkAsClient(xcb_window_t window) {
        constexpr char name[] = "WM_STATE";
        auto* atom = xcb_intern_atom_reply(
            connection.Handle, xcb_intern_atom(connection.Handle, 0, std::strlen(name), name),
            nullptr);
        const std::array<std::uint32_t, 2> normalState{1, XCB_NONE};
        xcb_change_property(connection.Handle, XCB_PROP_MODE_REPLACE, window, atom->atom,
                            atom->atom, 32, normalState.size(), normalState.data());
        std::free(atom);
    }

    void SetFocus(xcb_window_t window) {
        Sync(); // mapped, so that the focus can be set
        xcb_generic_error_t* error = xcb_request_check(
            connection.Handle, xcb_set_input_focus_checked(connection.Handle, XCB_INPUT_FOCUS_NONE,
                                                           window, XCB_CURRENT_TIME));
        EXPECT_EQ(error, nullptr) << "the focus could not be set";
        std::free(error);
    }

    void Sync() {
        std::free(xcb_get_input_focus_reply(connection.Handle,
                                            xcb_get_input_focus(connection.Handle), nullptr));
    }

    Connection connection;
    std::vector<xcb_window_t> TopLevels;
};

TEST_F(X11WindowFocusTest, FocusAndPointerAreReportedAsTheirTopLevelWindows) {
    const xcb_window_t root = connection.Root();
    // Without a window manager: a top-level window with children of its own.
    const xcb_window_t plain = Window(root, 0, 0, 200, 200);
    const xcb_window_t plainChild = Window(plain, 10, 10, 100, 100);
    const xcb_window_t plainInner = Window(plainChild, 10, 10, 50, 50);
    // A window manager's frame: a title bar 20 pixels high above the client.
    const xcb_window_t frame = Window(root, 300, 0, 200, 220);
    const xcb_window_t client = Window(frame, 0, 20, 200, 200);
    const xcb_window_t clientChild = Window(client, 10, 10, 50, 50);
    MarkAsClient(client);
    X11WindowFocus focus(connection.Handle, root);

    const struct {
        const char* name;
        xcb_window_t focused;
        KeyboardFocus reported;
    } focusCases[] = {
        {"a top-level window", plain, {KeyboardFocus::Window, plain}},
        {"its child's child", plainInner, {KeyboardFocus::Window, plain}},
        {"a client in a frame", client, {KeyboardFocus::Window, client}},
        {"the client's child", clientChild, {KeyboardFocus::Window, client}},
        {"the frame", frame, {KeyboardFocus::Window, client}},
        {"the root window", root, {KeyboardFocus::PointerRoot}},
        {"PointerRoot", XCB_INPUT_FOCUS_POINTER_ROOT, {KeyboardFocus::PointerRoot}},
        {"None", XCB_NONE, {KeyboardFocus::None}},
    };
    for (const auto& c : focusCases) {
        SCOPED_TRACE(c.name);
        SetFocus(c.focused);
        const KeyboardFocus reported = focus.Focus();
        EXPECT_EQ(reported.kind, c.reported.kind);
        EXPECT_EQ(reported.TopLevel, c.reported.TopLevel);
    }

    const struct {
        const char* name;
        std::int16_t x, y;
        WindowId reported;
    } pointerCases[] = {
        {"a top-level window's child", 30, 30, plain}, {"a top-level window", 150, 150, plain},
        {"a frame's title bar", 400, 5, client},       {"the client's child", 320, 40, client},
        {"the bare desktop", 900, 900, NoWindow},
    };
    for (const auto& c : pointerCases) {
        SCOPED_TRACE(c.name);
        xcb_warp_pointer(connection.Handle, XCB_NONE, root, 0, 0, 0, 0, c.x, c.y);
        Sync();
        EXPECT_EQ(focus.TopLevelUnderPointer(), c.reported);
    }
}

TEST_F(X11WindowFocusTest, AWindowExistsUntilItIsDestroyed) {
    X11WindowFocus focus(connection.Handle, connection.Root());
    const xcb_window_t window = Window(connection.Root(), 0, 0, 10, 10);
    Sync();
    EXPECT_TRUE(focus.WindowExists(window));
    xcb_destroy_window(connection.Handle, window);
    TopLevels.pop_back();
    Sync();
    EXPECT_FALSE(focus.WindowExists(window));
    EXPECT_FALSE(focus.WindowExists(NoWindow));
    EXPECT_FALSE(focus.WindowExists(WindowId{1} << 40)) << "no X window has such an id";
}

} // namespace
} // namespace vorlath::platform
