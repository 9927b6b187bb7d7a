#pragma once

#include "gamelink/platform/game_keyboard.h"
#include "gamelink/platform/x11/spare_key_plan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;

namespace vorlath::platform {

class X11KeyLedger;

// Synthetic keystrokes through the XTest extension, typed so that a program
// under Wine reads them as exactly as a native window does:
// - only keys below 128, the keyboard keys Wine gives a Windows key to (it
//   drops the keypad parentheses above them);
// - Shift as the only modifier: Wine applies the third level (AltGr) of the
//   last key event it saw rather than of the key it translates, so a
//   third-level character followed by other keys loses its AltGr;
// - Caps Lock counted in, as the receiver counts it;
// - keys looked up in the keymap of the device that the server reads XTEST's
//   keys with (XTestKeyboardDevice), not in the master's of the moment.
// A character the layout gives only on a third level or a dead key is put on
// a spare key, which stays borrowed from one line to the next until
// RestoreSpareKeys: receivers read the mapping when they get to the change,
// long after it was made, so it must not change again under keys not yet read.
// The borrowed keys are recorded on the server first (X11KeyLedger), and a
// record left by a copy that could not give its keys back is taken back here.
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

    bool PressEnter() override;
    bool TypeText(std::string_view text) override;

    // Whether spare keys carry characters of the last lines.
    bool HasBorrowedKeys() const { return !Borrowed_.empty(); }
    // Gives the spare keys back their empty mapping. Only once the receiver
    // has long read the keys typed with them.
    void RestoreSpareKeys();

  private:
    xkb_keymap* Keymap();
    std::optional<TypingLayout> ReadLayout();
    bool Borrow(const std::vector<SpareKey>& plan);
    void ForgetReplacedKeys();
    void SendKey(std::uint8_t type, std::uint32_t key);
    void SendStrokes(const std::vector<const Stroke*>& strokes, std::uint32_t shift);
    bool Finish(bool waitForServer);

    xcb_connection_t* Connection_;
    bool CanInject_ = false;
    std::int32_t DeviceId_ = -1;       // the master keyboard: its state, as receivers see it
    std::int32_t KeymapDeviceId_ = -1; // the device whose keymap the typed keys go through
    bool WatchesEvents_;
    std::uint8_t XkbFirstEvent_ = 0;
    xkb_context* Context_ = nullptr;
    xkb_keymap* Keymap_ = nullptr;
    bool KeymapStale_ = true;
    std::vector<SpareKey> Borrowed_;
    std::unique_ptr<X11KeyLedger> Ledger_;
};

} // namespace vorlath::platform
