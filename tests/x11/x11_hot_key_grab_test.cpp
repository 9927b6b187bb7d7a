// The F2 grab against a real X server (run through with_xvfb.sh).

#include "gamelink/platform/x11/x11_hot_key_grab.h"
#include "x11_test_support.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vorlath::platform {
namespace {

constexpr xcb_keysym_t KeysymF2 = 0xffbf;

// Whether another client could grab key with modifiers right now.
bool Free(xcb_keycode_t key, std::uint16_t modifiers) {
    Connection other;
    xcb_generic_error_t* error = xcb_request_check(
        other.Handle, xcb_grab_key_checked(other.Handle, 0, other.Root(), modifiers, key,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return error == nullptr;
}

class X11HotKeyGrabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xcb_connection_has_error(editor.Handle))
            GTEST_SKIP() << "no X display";
        f2 = Mapping(editor.Handle).KeyOf(KeysymF2);
        ASSERT_NE(f2, 0);
    }
    Connection editor;
    xcb_keycode_t f2 = 0;
};

TEST_F(X11HotKeyGrabTest, GrabsF2UnderEveryLockCombination) {
    X11HotKeyGrab grab(editor.Handle, editor.Root());
    ASSERT_EQ(grab.Register([] {}), HotKeyResult::Registered);
    for (const int locks :
         {0, int{XCB_MOD_MASK_LOCK}, int{XCB_MOD_MASK_2}, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2})
        EXPECT_FALSE(Free(f2, static_cast<std::uint16_t>(locks))) << locks;
    EXPECT_TRUE(Free(f2, XCB_MOD_MASK_SHIFT)) << "F2 with a real modifier stays free";
    grab.Release();
    EXPECT_TRUE(Free(f2, 0));
    EXPECT_TRUE(Free(f2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2));
}

// Another program holding F2 only with Num Lock on: the whole registration
// fails at once and leaves none of its grabs behind.
TEST_F(X11HotKeyGrabTest, TakenUnderOneCombinationLeavesNoPartialGrab) {
    Connection holder;
    ASSERT_EQ(xcb_request_check(holder.Handle, xcb_grab_key_checked(
                                                   holder.Handle, 0, holder.Root(), XCB_MOD_MASK_2,
                                                   f2, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)),
              nullptr);
    X11HotKeyGrab grab(editor.Handle, editor.Root());
    EXPECT_EQ(grab.Register([] {}), HotKeyResult::AlreadyTaken);
    EXPECT_TRUE(Free(f2, 0));
    EXPECT_TRUE(Free(f2, XCB_MOD_MASK_LOCK));
}

// A mapping change that moves F2 to another key moves the grab with it.
TEST_F(X11HotKeyGrabTest, GrabsAgainAfterTheMappingChanges) {
    Mapping mapping(editor.Handle);
    xcb_keycode_t spare = 0;
    for (int key = mapping.First + 8; !spare && key < mapping.First + 200; ++key)
        if (mapping.Symbols[(key - mapping.First) * mapping.Width] == XCB_NO_SYMBOL)
            spare = static_cast<xcb_keycode_t>(key);
    ASSERT_NE(spare, 0);

    int presses = 0;
    X11HotKeyGrab grab(editor.Handle, editor.Root());
    ASSERT_EQ(grab.Register([&] { ++presses; }), HotKeyResult::Registered);
    const std::vector<xcb_keysym_t> old(
        mapping.Symbols.begin() + (f2 - mapping.First) * mapping.Width,
        mapping.Symbols.begin() + (f2 - mapping.First + 1) * mapping.Width);
    const std::vector<xcb_keysym_t> empty(mapping.Width, XCB_NO_SYMBOL);
    xcb_change_keyboard_mapping(editor.Handle, 1, spare, mapping.Width, old.data());
    xcb_change_keyboard_mapping(editor.Handle, 1, f2, mapping.Width, empty.data());
    std::free(
        xcb_get_input_focus_reply(editor.Handle, xcb_get_input_focus(editor.Handle), nullptr));

    // Hand the grab the events that arrived, as the event loop would.
    while (xcb_generic_event_t* event = xcb_poll_for_event(editor.Handle)) {
        grab.HandleEvent(event);
        std::free(event);
    }
    EXPECT_FALSE(Free(spare, 0));
    EXPECT_TRUE(Free(f2, 0));

    // Put the keyboard back as it was.
    xcb_change_keyboard_mapping(editor.Handle, 1, f2, mapping.Width, old.data());
    xcb_change_keyboard_mapping(editor.Handle, 1, spare, mapping.Width, empty.data());
    xcb_flush(editor.Handle);
    EXPECT_EQ(presses, 0);
}

} // namespace
} // namespace vorlath::platform
