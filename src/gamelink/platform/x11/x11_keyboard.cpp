#include "gamelink/platform/x11/x11_keyboard.h"

#include "gamelink/platform/x11/keyboard_mapping_events.h"
#include "gamelink/platform/x11/x11_key_ledger.h"
#include "gamelink/platform/x11/xtest_keyboard_device.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>

namespace vorlath::platform {

namespace {

struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

} // namespace

X11Keyboard::X11Keyboard(xcb_connection_t* connection, bool watchesEvents)
    : Connection_(connection), WatchesEvents_(watchesEvents) {
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(Connection_, &xcb_test_id);
    if (!xtest || !xtest->present)
        return;
    if (!xkb_x11_setup_xkb_extension(
            Connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &XkbFirstEvent_, nullptr))
        return;
    DeviceId_ = xkb_x11_get_core_keyboard_device_id(Connection_);
    if (DeviceId_ >= 0)
        KeymapDeviceId_ = XTestKeyboardDevice(Connection_, DeviceId_);
    Context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    CanInject_ = DeviceId_ >= 0 && Context_;
    if (!CanInject_)
        return;
    Ledger_ = std::make_unique<X11KeyLedger>(Connection_);
    Ledger_->TakeBackLeftover();
}

X11Keyboard::~X11Keyboard() {
    if (CanInject_ && !xcb_connection_has_error(Connection_)) {
        RestoreSpareKeys();
        xcb_flush(Connection_);
    }
    if (Keymap_)
        xkb_keymap_unref(Keymap_);
    if (Context_)
        xkb_context_unref(Context_);
}

void X11Keyboard::HandleEvent(const void* rawEvent) {
    if (IsKeyboardMappingChange(rawEvent, XkbFirstEvent_))
        KeymapStale_ = true;
}

// Reading the keymap takes several round trips, so it is kept for as long as
// the mapping stays as it was. A mapping change of the XTEST device comes with
// one of the master, which holds the same keymap after every XTEST key.
xkb_keymap* X11Keyboard::Keymap() {
    if (Keymap_ && !(KeymapStale_ || !WatchesEvents_))
        return Keymap_;
    if (Keymap_)
        xkb_keymap_unref(Keymap_);
    KeymapStale_ = false;
    Keymap_ = xkb_x11_keymap_new_from_device(Context_, Connection_, KeymapDeviceId_,
                                             XKB_KEYMAP_COMPILE_NO_FLAGS);
    return Keymap_;
}

std::optional<TypingLayout> X11Keyboard::ReadLayout() {
    const bool changed = !Keymap_ || KeymapStale_ || !WatchesEvents_;
    xkb_keymap* keymap = Keymap();
    if (!keymap)
        return std::nullopt;
    const StatePtr current(xkb_x11_state_new_from_device(keymap, Connection_, DeviceId_));
    if (!current)
        return std::nullopt;
    if (changed)
        ForgetReplacedKeys();
    return ReadTypingLayout(keymap, current.get());
}

// Records the keys, then puts the plan's characters on them. A key of an
// earlier line that the plan takes carries the plan's characters from then on.
bool X11Keyboard::Borrow(const std::vector<SpareKey>& plan) {
    std::vector<SpareKey> borrowed = Borrowed_;
    std::erase_if(borrowed, [&](const SpareKey& earlier) {
        return std::any_of(plan.begin(), plan.end(),
                           [&](const SpareKey& key) { return key.Key == earlier.Key; });
    });
    borrowed.insert(borrowed.end(), plan.begin(), plan.end());
    if (!Ledger_->Borrow(borrowed, plan))
        return false;
    Borrowed_ = std::move(borrowed);
    KeymapStale_ = true;
    return true;
}

// A key borrowed earlier that no longer holds what was put there (a new
// layout was loaded meanwhile) is not this keyboard's to give back. Read in
// the core mapping, which the keys were changed in: the keymap the keys are
// typed with can be another device's.
void X11Keyboard::ForgetReplacedKeys() {
    if (Borrowed_.empty())
        return;
    std::vector<SpareKey> held = Ledger_->StillHeld(Borrowed_);
    if (held.size() == Borrowed_.size())
        return;
    Borrowed_ = std::move(held);
    Ledger_->Keep(Borrowed_);
}

void X11Keyboard::RestoreSpareKeys() {
    if (!CanInject_ || Borrowed_.empty())
        return;
    const std::vector<SpareKey> keys = std::move(Borrowed_);
    Borrowed_.clear();
    Ledger_->GiveBack(keys, Borrowed_);
    KeymapStale_ = true;
}

void X11Keyboard::SendKey(std::uint8_t type, std::uint32_t key) {
    xcb_test_fake_input(Connection_, type, static_cast<std::uint8_t>(key), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

// Shift stays down from one character to the next that needs it too, as a
// typist's would: every key event costs the server a turn of its loop, and a
// receiver a state notification.
void X11Keyboard::SendStrokes(const std::vector<const Stroke*>& strokes, std::uint32_t shift) {
    bool held = false;
    for (const Stroke* stroke : strokes) {
        if (stroke->Shifted != held) {
            SendKey(stroke->Shifted ? XCB_KEY_PRESS : XCB_KEY_RELEASE, shift);
            held = stroke->Shifted;
        }
        SendKey(XCB_KEY_PRESS, stroke->Key);
        SendKey(XCB_KEY_RELEASE, stroke->Key);
    }
    if (held)
        SendKey(XCB_KEY_RELEASE, shift);
}

bool X11Keyboard::Finish(bool waitForServer) {
    if (waitForServer) {
        // One round trip: the server has taken every keystroke, or the
        // connection has failed.
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(Connection_, xcb_get_input_focus(Connection_), nullptr);
        std::free(reply);
    } else {
        xcb_flush(Connection_);
    }
    return !xcb_connection_has_error(Connection_);
}

bool X11Keyboard::PressEnter() {
    if (!CanInject_)
        return false;
    const auto layout = ReadLayout();
    if (!layout || !layout->Return)
        return false;
    const Stroke enter{layout->Return, false};
    SendStrokes({&enter}, layout->Shift);
    return Finish(false);
}

bool X11Keyboard::TypeText(std::string_view text) {
    if (!CanInject_)
        return false;
    if (text.empty())
        return Finish(false);
    auto layout = ReadLayout();
    if (!layout)
        return false;
    const auto plan = PlanSpareKeys(*layout, text, Borrowed_);
    if (!plan)
        return false;
    if (!plan->empty()) {
        if (!Borrow(*plan))
            return false;
        // Read back what the server made of the new mapping, as the receivers will.
        layout = ReadLayout();
        if (!layout)
            return false;
        for (const char character : text)
            if (!layout->Found[static_cast<unsigned char>(character)])
                return false;
    }
    std::vector<const Stroke*> strokes;
    strokes.reserve(text.size());
    for (const char character : text)
        strokes.push_back(&layout->Strokes[static_cast<unsigned char>(character)]);
    SendStrokes(strokes, layout->Shift);
    return Finish(true);
}

} // namespace vorlath::platform
