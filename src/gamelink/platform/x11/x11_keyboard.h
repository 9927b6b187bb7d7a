#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;
struct xkb_context;

namespace vorlath::platform {

// Synthetic keystrokes through the XTest extension. Each character is typed
// with the key and modifiers that give it in the keyboard layout of that
// moment, Caps Lock included; a character the layout lacks is put on a spare
// key for the time it takes the receiving window to read it.
class X11Keyboard : public KeystrokeInjector {
  public:
    // connection must outlive the keyboard.
    explicit X11Keyboard(xcb_connection_t* connection);
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    // Whether the X server offers what injection needs (XTest and XKB).
    bool CanInject() const { return CanInject_; }

    bool PressKey(std::uint16_t virtualKey, bool extended) override;
    bool TypeText(std::string_view text) override;

  private:
    struct Layout;
    struct Stroke;

    // Gives spare keys back their empty mapping. Called before the next
    // keystrokes, so that the window has long read the earlier ones.
    void RestoreSpareKeys();
    std::unique_ptr<Layout> ReadLayout();
    void SendKey(std::uint8_t type, std::uint32_t key);
    void SendStrokes(const std::vector<const Stroke*>& strokes);
    bool Finish(bool waitForServer);

    xcb_connection_t* Connection_;
    bool CanInject_ = false;
    std::int32_t DeviceId_ = -1;
    xkb_context* Context_ = nullptr;
    std::vector<std::uint8_t> RemappedKeys_;
};

} // namespace vorlath::platform
