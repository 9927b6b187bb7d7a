#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <cstdint>
#include <functional>
#include <vector>

struct xcb_connection_t;

namespace vorlath::platform {

// F2 without modifiers, grabbed on the root window for every combination of
// the lock modifiers, so that Caps Lock or Num Lock do not hide it. Events
// reach it through HandleEvent, from whoever reads the connection.
class X11HotKeyGrab {
  public:
    // connection must outlive the grab.
    X11HotKeyGrab(xcb_connection_t* connection, std::uint32_t rootWindow);
    ~X11HotKeyGrab();
    X11HotKeyGrab(const X11HotKeyGrab&) = delete;
    X11HotKeyGrab& operator=(const X11HotKeyGrab&) = delete;

    // Grabs F2 and waits for the server's answer; on any failure no grab is left.
    HotKeyResult Register(std::function<void()> onPress);
    void Release();

    // Looks at one event of the connection (an xcb_generic_event_t). Returns
    // true when the event was F2 and is used up here.
    bool HandleEvent(const void* event);

  private:
    struct Grab {
        std::uint8_t Key;
        std::uint16_t Modifiers;
    };
    HotKeyResult GrabAll(const std::vector<std::uint8_t>& keys,
                         const std::vector<std::uint16_t>& modifierSets);
    void UngrabAll();
    void Regrab();
    void WatchReleases();

    xcb_connection_t* Connection_;
    std::uint32_t Root_;
    std::function<void()> OnPress_;
    std::vector<Grab> Grabs_;
    std::vector<std::uint8_t> Keys_;
    std::vector<std::uint16_t> ModifierSets_;
    bool KeyDown_ = false;
    std::uint8_t XkbFirstEvent_ = 0;
    std::uint8_t XInputOpcode_ = 0;
};

} // namespace vorlath::platform
