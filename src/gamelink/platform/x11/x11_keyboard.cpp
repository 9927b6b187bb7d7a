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

constexpr xkb_keysym_t KeysymReturn = 0xff0d;
constexpr xkb_keysym_t KeysymShiftL = 0xffe1;
constexpr xkb_keysym_t KeysymShiftR = 0xffe2;
// Printable ASCII characters are their own keysyms.
constexpr int FirstPrintable = 32;
constexpr int LastPrintable = 126;
// The keys typed on: those of the PC keyboard, which Wine maps to Windows keys.
constexpr xkb_keycode_t LastTypingKey = 127;

// The characters of the dead keys, as Wine reads a key's first level when it
// matches the keyboard to a Windows layout.
constexpr std::array<std::pair<xkb_keysym_t, xkb_keysym_t>, 6> DeadKeyCharacters{{
    {0xfe50, '`'},  // dead_grave
    {0xfe51, '\''}, // dead_acute
    {0xfe52, '^'},  // dead_circumflex
    {0xfe53, '~'},  // dead_tilde
    {0xfe57, '"'},  // dead_diaeresis
    {0xfe5b, ','},  // dead_cedilla
}};
// Characters no layout has on a first level, to fill a spare key's first level.
constexpr std::array<xkb_keysym_t, 3> Fillers{0xd7, 0xf7, 0xa4}; // multiply, division, currency

struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using KeymapPtr = std::unique_ptr<xkb_keymap, KeymapDeleter>;
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

xkb_keysym_t SymAtLevel(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t group,
                        xkb_level_index_t level) {
    const xkb_keysym_t* syms = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &syms) == 1 ? syms[0] : 0;
}

} // namespace

// One character's key, with Shift or without.
struct X11Keyboard::Stroke {
    xkb_keycode_t Key = 0;
    bool Shifted = false;
};

// How each printable character is typed in the layout of this moment.
struct X11Keyboard::Layout {
    KeymapPtr Keymap;
    StatePtr State;
    std::array<Stroke, LastPrintable + 1> Strokes{};
    std::array<bool, LastPrintable + 1> Found{};
    xkb_keycode_t Return = 0;
    xkb_keycode_t Shift = 0;
    std::vector<xkb_keycode_t> SpareKeys; // typing keys with nothing on them
    // The first-level symbols of every key (dead keys as their characters).
    // Wine gives a key whose first level matches one of them that key's
    // Windows key, and then reads the other key in its place.
    std::vector<xkb_keysym_t> FirstLevel;

    bool OnFirstLevel(xkb_keysym_t sym) const {
        return std::find(FirstLevel.begin(), FirstLevel.end(), sym) != FirstLevel.end();
    }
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
// the mapping stays as it was.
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

    for (xkb_keycode_t key = first; key <= last; ++key) {
        xkb_keysym_t sym = SymAtLevel(keymap, key, xkb_state_key_get_layout(current, key), 0);
        for (const auto& [dead, character] : DeadKeyCharacters)
            if (sym == dead)
                sym = character;
        if (sym != 0)
            layout->FirstLevel.push_back(sym);
        if (key > LastTypingKey)
            continue;
        const xkb_keysym_t now = xkb_state_key_get_one_sym(current, key);
        if (now == KeysymReturn && !layout->Return)
            layout->Return = key;
        else if ((now == KeysymShiftL || now == KeysymShiftR) && !layout->Shift)
            layout->Shift = key;
        if (xkb_keymap_num_layouts_for_key(keymap, key) == 0)
            layout->SpareKeys.push_back(key);
    }

    ForgetReplacedKeys(keymap);

    // Try each key the way the receiving window will read it: on top of the
    // locked modifiers (Caps Lock among them) and the current group.
    const xkb_mod_mask_t latched = xkb_state_serialize_mods(current, XKB_STATE_MODS_LATCHED);
    const xkb_mod_mask_t locked = xkb_state_serialize_mods(current, XKB_STATE_MODS_LOCKED);
    const xkb_layout_index_t group =
        xkb_state_serialize_layout(current, XKB_STATE_LAYOUT_EFFECTIVE);
    for (const bool shifted : {false, true}) {
        if (shifted && !layout->Shift)
            break;
        StatePtr trial(xkb_state_new(keymap));
        xkb_state_update_mask(trial.get(), 0, latched, locked, 0, 0, group);
        if (shifted)
            xkb_state_update_key(trial.get(), layout->Shift, XKB_KEY_DOWN);
        for (xkb_keycode_t key = first; key <= std::min(last, LastTypingKey); ++key) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(trial.get(), key);
            if (sym < FirstPrintable || sym > LastPrintable || layout->Found[sym])
                continue;
            layout->Found[sym] = true;
            layout->Strokes[sym] = {key, shifted};
        }
    }
    return layout;
}

// Puts the missing characters on spare keys, two to a key. A character that
// some key has on its first level goes on the second, so that Wine does not
// take the spare key for that key.
bool X11Keyboard::Borrow(std::string_view missing, std::string_view text, Layout& layout) {
    std::vector<xkb_keysym_t> free;
    std::vector<xkb_keysym_t> second;
    for (const char character : missing) {
        const auto sym = static_cast<xkb_keysym_t>(static_cast<unsigned char>(character));
        (layout.OnFirstLevel(sym) ? second : free).push_back(sym);
    }
    const auto filler = std::find_if(Fillers.begin(), Fillers.end(),
                                     [&](xkb_keysym_t sym) { return !layout.OnFirstLevel(sym); });
    if (!second.empty() && filler == Fillers.end())
        return false;
    std::vector<std::array<xkb_keysym_t, 2>> pairs;
    for (const xkb_keysym_t sym : second) {
        xkb_keysym_t lower = *filler;
        if (!free.empty()) {
            lower = free.back();
            free.pop_back();
        }
        pairs.push_back({lower, sym});
    }
    while (!free.empty()) {
        const xkb_keysym_t lower = free.back();
        free.pop_back();
        xkb_keysym_t upper = lower;
        if (!free.empty()) {
            upper = free.back();
            free.pop_back();
        }
        pairs.push_back({lower, upper});
    }

    // Keys borrowed for earlier lines are reused only when their characters
    // are not in this text, and only when no spare key is left.
    std::vector<xkb_keycode_t> keys = layout.SpareKeys;
    const auto inText = [&](xkb_keysym_t sym) {
        return sym <= LastPrintable && text.find(static_cast<char>(sym)) != std::string_view::npos;
    };
    for (auto it = Borrowed_.begin(); keys.size() < pairs.size() && it != Borrowed_.end();) {
        if (inText(it->Lower) || inText(it->Upper)) {
            ++it;
            continue;
        }
        keys.push_back(it->Key);
        it = Borrowed_.erase(it);
    }
    if (keys.size() < pairs.size())
        return false;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::array<xcb_keysym_t, 2> symbols{pairs[i][0], pairs[i][1]};
        xcb_change_keyboard_mapping(Connection_, 1, static_cast<xcb_keycode_t>(keys[i]), 2,
                                    symbols.data());
        Borrowed_.push_back({static_cast<std::uint8_t>(keys[i]), pairs[i][0], pairs[i][1]});
    }
    KeymapStale_ = true;
    return true;
}

// A key borrowed earlier that no longer holds what was put there (a new
// layout was loaded meanwhile) is not this keyboard's to give back.
void X11Keyboard::ForgetReplacedKeys(xkb_keymap* keymap) {
    std::erase_if(Borrowed_, [&](const BorrowedKey& borrowed) {
        return SymAtLevel(keymap, borrowed.Key, 0, 0) != borrowed.Lower;
    });
}

void X11Keyboard::GiveBack(std::uint8_t key) {
    constexpr std::array<xcb_keysym_t, 1> nothing{XCB_NO_SYMBOL};
    xcb_change_keyboard_mapping(Connection_, 1, key, 1, nothing.data());
}

void X11Keyboard::RestoreSpareKeys() {
    if (!CanInject_ || Borrowed_.empty())
        return;
    if (xkb_keymap* keymap = Keymap())
        ForgetReplacedKeys(keymap);
    for (const BorrowedKey& borrowed : Borrowed_)
        GiveBack(borrowed.Key);
    Borrowed_.clear();
    KeymapStale_ = true;
    xcb_flush(Connection_);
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

    std::string missing;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < FirstPrintable || code > LastPrintable)
            return false;
        if (!layout->Found[code] && missing.find(character) == std::string::npos)
            missing += character;
    }
    if (!missing.empty()) {
        if (!Borrow(missing, text, *layout))
            return false;
        // Read back what the server made of the new mapping, as the receivers will.
        layout = ReadLayout();
        if (!layout)
            return false;
        for (const char character : missing)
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
