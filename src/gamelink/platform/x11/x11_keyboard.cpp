#include "gamelink/platform/x11/x11_keyboard.h"

#include "gamelink/platform/x11/keyboard_mapping_events.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vorlath::platform {

namespace {

constexpr std::uint16_t VkReturn = 13;
constexpr xkb_keysym_t KeysymReturn = 0xff0d;
constexpr xkb_keysym_t KeysymShiftL = 0xffe1;
constexpr xkb_keysym_t KeysymShiftR = 0xffe2;
constexpr xkb_keysym_t KeysymLevel3Shift = 0xfe03;
constexpr xkb_keysym_t KeysymModeSwitch = 0xff7e;
// Printable ASCII characters are their own keysyms.
constexpr int FirstPrintable = 32;
constexpr int LastPrintable = 126;

struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapDeleter>;
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

} // namespace

// One character's key and the modifier keys held around it.
struct X11Keyboard::Stroke {
    xkb_keycode_t Key = 0;
    std::array<xkb_keycode_t, 2> Modifiers{};
    int ModifierCount = 0;
};

// How each printable character is typed in the layout of this moment.
struct X11Keyboard::Layout {
    KeymapPtr Keymap;
    StatePtr State;
    std::array<Stroke, LastPrintable + 1> Strokes{};
    std::array<bool, LastPrintable + 1> Found{};
    xkb_keycode_t Return = 0;
    std::vector<xkb_keycode_t> SpareKeys; // keys with nothing on them
};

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
    Context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    CanInject_ = DeviceId_ >= 0 && Context_;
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
// the mapping stays as it was. The spare keys this keyboard remaps are no
// reason to read it again: they are restored before the keymap is next used.
xkb_keymap* X11Keyboard::Keymap() {
    if (Keymap_ && !(KeymapStale_ || !WatchesEvents_))
        return Keymap_;
    if (Keymap_)
        xkb_keymap_unref(Keymap_);
    KeymapStale_ = false;
    Keymap_ = xkb_x11_keymap_new_from_device(Context_, Connection_, DeviceId_,
                                             XKB_KEYMAP_COMPILE_NO_FLAGS);
    return Keymap_;
}

std::unique_ptr<X11Keyboard::Layout> X11Keyboard::ReadLayout() {
    auto layout = std::make_unique<Layout>();
    xkb_keymap* shared = Keymap();
    if (!shared)
        return nullptr;
    layout->Keymap.reset(xkb_keymap_ref(shared));
    layout->State.reset(
        xkb_x11_state_new_from_device(layout->Keymap.get(), Connection_, DeviceId_));
    if (!layout->State)
        return nullptr;
    xkb_keymap* keymap = layout->Keymap.get();
    xkb_state* current = layout->State.get();
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);

    // The keys that give Shift and the third level in the current group.
    xkb_keycode_t shift = 0;
    xkb_keycode_t level3 = 0;
    for (xkb_keycode_t key = first; key <= last; ++key) {
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(current, key);
        if (sym == KeysymReturn && !layout->Return)
            layout->Return = key;
        else if ((sym == KeysymShiftL || sym == KeysymShiftR) && !shift)
            shift = key;
        else if ((sym == KeysymLevel3Shift || sym == KeysymModeSwitch) && !level3)
            level3 = key;
        if (xkb_keymap_num_layouts_for_key(keymap, key) == 0)
            layout->SpareKeys.push_back(key);
    }

    // Try the modifier keys the way the receiving window will read them: on
    // top of the locked modifiers (Caps Lock among them) and the current group.
    std::vector<Stroke> modifierSets(1); // first: no modifier at all
    if (shift)
        modifierSets.push_back({0, {shift, 0}, 1});
    if (level3)
        modifierSets.push_back({0, {level3, 0}, 1});
    if (shift && level3)
        modifierSets.push_back({0, {shift, level3}, 2});
    const xkb_mod_mask_t latched = xkb_state_serialize_mods(current, XKB_STATE_MODS_LATCHED);
    const xkb_mod_mask_t locked = xkb_state_serialize_mods(current, XKB_STATE_MODS_LOCKED);
    const xkb_layout_index_t group =
        xkb_state_serialize_layout(current, XKB_STATE_LAYOUT_EFFECTIVE);
    for (const Stroke& modifiers : modifierSets) {
        StatePtr trial(xkb_state_new(keymap));
        xkb_state_update_mask(trial.get(), 0, latched, locked, 0, 0, group);
        for (int i = 0; i < modifiers.ModifierCount; ++i)
            xkb_state_update_key(trial.get(), modifiers.Modifiers[i], XKB_KEY_DOWN);
        for (xkb_keycode_t key = first; key <= last; ++key) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(trial.get(), key);
            if (sym < FirstPrintable || sym > LastPrintable || layout->Found[sym])
                continue;
            layout->Found[sym] = true;
            layout->Strokes[sym] = {key, modifiers.Modifiers, modifiers.ModifierCount};
        }
    }
    return layout;
}

void X11Keyboard::SendKey(std::uint8_t type, std::uint32_t key) {
    xcb_test_fake_input(Connection_, type, static_cast<std::uint8_t>(key), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

// Modifier keys stay down from one character to the next that needs them
// too, as a typist's would: every key event costs the server a turn of its
// loop, and a Qt receiver a state notification.
void X11Keyboard::SendStrokes(const std::vector<const Stroke*>& strokes) {
    Stroke held;
    const auto holds = [](const Stroke& stroke, xkb_keycode_t key) {
        for (int i = 0; i < stroke.ModifierCount; ++i)
            if (stroke.Modifiers[i] == key)
                return true;
        return false;
    };
    const auto change = [&](const Stroke& wanted) {
        for (int i = held.ModifierCount; i-- > 0;)
            if (!holds(wanted, held.Modifiers[i]))
                SendKey(XCB_KEY_RELEASE, held.Modifiers[i]);
        for (int i = 0; i < wanted.ModifierCount; ++i)
            if (!holds(held, wanted.Modifiers[i]))
                SendKey(XCB_KEY_PRESS, wanted.Modifiers[i]);
        held = wanted;
    };
    for (const Stroke* stroke : strokes) {
        change(*stroke);
        SendKey(XCB_KEY_PRESS, stroke->Key);
        SendKey(XCB_KEY_RELEASE, stroke->Key);
    }
    change(Stroke{});
}

void X11Keyboard::RestoreSpareKeys() {
    constexpr std::array<xcb_keysym_t, 1> nothing{XCB_NO_SYMBOL};
    for (const std::uint8_t key : RemappedKeys_)
        xcb_change_keyboard_mapping(Connection_, 1, key, 1, nothing.data());
    RemappedKeys_.clear();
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

bool X11Keyboard::PressKey(std::uint16_t virtualKey, bool /*extended*/) {
    // The transfer presses no key but Enter.
    if (!CanInject_ || virtualKey != VkReturn)
        return false;
    RestoreSpareKeys();
    const auto layout = ReadLayout();
    if (!layout || !layout->Return)
        return false;
    const Stroke enter{layout->Return, {}, 0};
    SendStrokes({&enter});
    return Finish(false);
}

bool X11Keyboard::TypeText(std::string_view text) {
    if (!CanInject_)
        return false;
    RestoreSpareKeys();
    if (text.empty())
        return Finish(false);
    auto layout = ReadLayout();
    if (!layout)
        return false;

    // Characters the layout lacks go on spare keys, one key per character,
    // left there until the next keystrokes: the window reads each key with
    // the mapping of the moment it handles it, well after it was sent.
    std::size_t nextSpare = 0;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < FirstPrintable || code > LastPrintable)
            return false;
        if (layout->Found[code])
            continue;
        if (nextSpare == layout->SpareKeys.size())
            return false;
        const xkb_keycode_t key = layout->SpareKeys[nextSpare++];
        const std::array<xcb_keysym_t, 2> symbols{code, code};
        xcb_change_keyboard_mapping(Connection_, 1, static_cast<xcb_keycode_t>(key), 2,
                                    symbols.data());
        RemappedKeys_.push_back(static_cast<std::uint8_t>(key));
        layout->Found[code] = true;
        layout->Strokes[code] = {key, {}, 0};
    }
    std::vector<const Stroke*> strokes;
    strokes.reserve(text.size());
    for (const char character : text)
        strokes.push_back(&layout->Strokes[static_cast<unsigned char>(character)]);
    SendStrokes(strokes);
    return Finish(true);
}

} // namespace vorlath::platform
