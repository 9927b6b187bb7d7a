#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;

namespace vorlath::platform {

// Synthetic keystrokes through the XTest extension. Each character is typed
// with the key and modifiers that give it in the keyboard layout of that
// moment, Caps Lock included; a character the layout lacks is put on a spare
// key for the time it takes the receiving window to read it.
class X11Keyboard : public KeystrokeInjector {
  public:
    // connection must outlive the keyboard. With watchesEvents, every event of
    // the connection is shown to HandleEvent, and the keymap is read again only
    // when the mapping changed; without, it is read for each call.
    explicit X11Keyboard(xcb_connection_t* connection, bool watchesEvents = false);
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // Whether the X server offers what injection needs (XTest and XKB).
    bool CanInject() const { return CanInject_; }

    // Notes keyboard mapping changes; uses up no event.
    void HandleEvent(const void* event);

    bool PressKey(std::uint16_t virtualKey, bool extended) override;
    bool TypeText(std::string_view text) override;

  private:
    struct Layout;
    struct Stroke;

    // Gives spare keys back their empty mapping. Called before the next
    // keystrokes, so that the window has long read the earlier ones.
    void RestoreSpareKeys();
    xkb_keymap* Keymap();
    std::unique_ptr<Layout> ReadLayout();
    void SendKey(std::uint8_t type, std::uint32_t key);
    void SendStrokes(const std::vector<const Stroke*>& strokes);
    bool Finish(bool waitForServer);

    xcb_connection_t* Connection_;
    bool CanInject_ = false;
    std::int32_t DeviceId_ = -1;
    bool WatchesEvents_;
    std::uint8_t XkbFirstEvent_ = 0;
    xkb_context* Context_ = nullptr;
    xkb_keymap* Keymap_ = nullptr;
    bool KeymapStale_ = true;
    std::vector<std::uint8_t> RemappedKeys_;
};

} // namespace vorlath::platform
