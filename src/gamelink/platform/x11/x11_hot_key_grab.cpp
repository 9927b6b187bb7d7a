#include "gamelink/platform/x11/x11_hot_key_grab.h"

#include "gamelink/platform/x11/keyboard_mapping_events.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace vorlath::platform {

namespace {

constexpr xcb_keysym_t KeysymF2 = 0xffbf;
constexpr xcb_keysym_t KeysymCapsLock = 0xffe5;
constexpr xcb_keysym_t KeysymNumLock = 0xff7f;
constexpr xcb_keysym_t KeysymScrollLock = 0xff14;
constexpr std::uint8_t BadAccess = 10;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// The keys whose first keysym is F2, and the modifier masks of the lock keys.
struct KeyboardFacts {
    std::vector<std::uint8_t> F2Keys;
    std::vector<std::uint16_t> LockMasks;
};

KeyboardFacts ReadKeyboard(xcb_connection_t* connection) {
    KeyboardFacts facts;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    auto mappingCookie = xcb_get_keyboard_mapping(connection, first, count);
    auto modifiersCookie = xcb_get_modifier_mapping(connection);
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(connection, mappingCookie, nullptr));
    Reply<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifiersCookie, nullptr));
    if (!mapping || !modifiers)
        return facts;

    const int width = mapping->keysyms_per_keycode;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const auto keyHas = [&](int key, xcb_keysym_t wanted) {
        if (key < first || key >= first + count)
            return false;
        const xcb_keysym_t* row = symbols + (key - first) * width;
        return std::find(row, row + width, wanted) != row + width;
    };
    for (int key = first; key < first + count; ++key)
        if (width > 0 && symbols[(key - first) * width] == KeysymF2)
            facts.F2Keys.push_back(static_cast<std::uint8_t>(key));

    // Caps Lock is the Lock modifier by the protocol's own rule; Num Lock and
    // Scroll Lock sit on whichever modifier the map gives them.
    std::uint16_t locks = XCB_MOD_MASK_LOCK;
    const int perModifier = modifiers->keycodes_per_modifier;
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int i = 0; i < perModifier; ++i) {
            const int key = keys[modifier * perModifier + i];
            if (keyHas(key, KeysymCapsLock) || keyHas(key, KeysymNumLock) ||
                keyHas(key, KeysymScrollLock))
                locks |= static_cast<std::uint16_t>(1u << modifier);
        }
    // Never let Shift or Control count as a lock.
    locks &= ~(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL);
    facts.LockMasks = {0};
    for (std::uint16_t bit = 1; bit != 0 && bit <= XCB_MOD_MASK_5; bit <<= 1)
        if (locks & bit) {
            const std::size_t size = facts.LockMasks.size();
            for (std::size_t i = 0; i < size; ++i)
                facts.LockMasks.push_back(facts.LockMasks[i] | bit);
        }
    return facts;
}

} // namespace

X11HotKeyGrab::X11HotKeyGrab(xcb_connection_t* connection, std::uint32_t rootWindow)
    : Connection_(connection), Root_(rootWindow) {
    constexpr char xkbName[] = "XKEYBOARD";
    Reply<xcb_query_extension_reply_t> xkb(xcb_query_extension_reply(
        Connection_, xcb_query_extension(Connection_, sizeof xkbName - 1, xkbName), nullptr));
    if (xkb && xkb->present)
        XkbFirstEvent_ = xkb->first_event;
    if (const auto* xinput = xcb_get_extension_data(Connection_, &xcb_input_id);
        xinput && xinput->present)
        XInputOpcode_ = xinput->major_opcode;
}

X11HotKeyGrab::~X11HotKeyGrab() {
    Release();
}

HotKeyResult X11HotKeyGrab::Register(std::function<void()> onPress) {
    Release();
    const KeyboardFacts facts = ReadKeyboard(Connection_);
    if (facts.F2Keys.empty())
        return HotKeyResult::NotSupported;
    const HotKeyResult result = GrabAll(facts.F2Keys, facts.LockMasks);
    if (result != HotKeyResult::Registered)
        return result;
    Keys_ = facts.F2Keys;
    ModifierSets_ = facts.LockMasks;
    OnPress_ = std::move(onPress);
    KeyDown_ = false;
    WatchReleases();
    return result;
}

void X11HotKeyGrab::Release() {
    UngrabAll();
    OnPress_ = nullptr;
    Keys_.clear();
    ModifierSets_.clear();
    xcb_flush(Connection_);
}

HotKeyResult X11HotKeyGrab::GrabAll(const std::vector<std::uint8_t>& keys,
                                    const std::vector<std::uint16_t>& modifierSets) {
    std::vector<std::pair<Grab, xcb_void_cookie_t>> requests;
    for (const std::uint8_t key : keys)
        for (const std::uint16_t modifiers : modifierSets)
            requests.push_back({{key, modifiers},
                                xcb_grab_key_checked(Connection_, 0, Root_, modifiers, key,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
    HotKeyResult result = HotKeyResult::Registered;
    for (const auto& [grab, cookie] : requests) {
        Reply<xcb_generic_error_t> error(xcb_request_check(Connection_, cookie));
        if (!error) {
            Grabs_.push_back(grab);
        } else if (result == HotKeyResult::Registered) {
            result = error->error_code == BadAccess ? HotKeyResult::AlreadyTaken
                                                    : HotKeyResult::NotSupported;
        }
    }
    if (xcb_connection_has_error(Connection_))
        result = HotKeyResult::NotSupported;
    if (result != HotKeyResult::Registered)
        UngrabAll();
    return result;
}

// Waits until the server has let the keys go, so that another program can
// take F2 as soon as this returns.
void X11HotKeyGrab::UngrabAll() {
    if (Grabs_.empty())
        return;
    for (const Grab& grab : Grabs_)
        xcb_ungrab_key(Connection_, grab.Key, Root_, grab.Modifiers);
    Grabs_.clear();
    std::free(xcb_get_input_focus_reply(Connection_, xcb_get_input_focus(Connection_), nullptr));
}

// The release of F2 goes to the focused window once the keyboard grab is
// given up, so it is watched as a raw event, which reaches the root window
// whoever has the focus.
void X11HotKeyGrab::WatchReleases() {
    if (!XInputOpcode_)
        return;
    // Asking for a version older than one asked before on this connection is
    // refused; 2.4 is the newest there is.
    Reply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        Connection_, xcb_input_xi_query_version(Connection_, 2, 4), nullptr));
    if (!version || (version->major_version < 2) ||
        (version->major_version == 2 && version->minor_version < 1)) {
        XInputOpcode_ = 0;
        return;
    }
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t mask;
    } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
    xcb_input_xi_select_events(Connection_, Root_, 1, &selection.head);
    xcb_flush(Connection_);
}

void X11HotKeyGrab::Regrab() {
    if (!OnPress_)
        return;
    const KeyboardFacts facts = ReadKeyboard(Connection_);
    if (facts.F2Keys == Keys_ && facts.LockMasks == ModifierSets_ && !Grabs_.empty())
        return;
    UngrabAll();
    Keys_ = facts.F2Keys;
    ModifierSets_ = facts.LockMasks;
    // Taken meanwhile by another program: F2 stays silent until the next change.
    if (!Keys_.empty())
        GrabAll(Keys_, ModifierSets_);
    xcb_flush(Connection_);
}

bool X11HotKeyGrab::HandleEvent(const void* rawEvent) {
    const auto* event = static_cast<const xcb_generic_event_t*>(rawEvent);
    const std::uint8_t type = event->response_type & 0x7f;
    const auto isF2 = [this](std::uint32_t key) {
        return std::find(Keys_.begin(), Keys_.end(), key) != Keys_.end();
    };

    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        if (!OnPress_ || key->event != Root_ || !isF2(key->detail))
            return false;
        if (type == XCB_KEY_RELEASE) {
            KeyDown_ = false;
            return true;
        }
        // Give up the grab that the press started, so that the keystrokes
        // typed while F2 is still held go to the focused window.
        xcb_ungrab_keyboard(Connection_, XCB_CURRENT_TIME);
        xcb_flush(Connection_);
        // A press that follows a press without a release is auto-repeat.
        if (KeyDown_)
            return true;
        KeyDown_ = XInputOpcode_ != 0;
        OnPress_();
        return true;
    }
    if (type == XCB_GE_GENERIC && XInputOpcode_) {
        const auto* raw = reinterpret_cast<const xcb_input_raw_key_release_event_t*>(event);
        if (raw->extension == XInputOpcode_ && raw->event_type == XCB_INPUT_RAW_KEY_RELEASE &&
            isF2(raw->detail))
            KeyDown_ = false;
        return false;
    }
    if (IsKeyboardMappingChange(event, XkbFirstEvent_))
        Regrab();
    return false;
}

} // namespace vorlath::platform
