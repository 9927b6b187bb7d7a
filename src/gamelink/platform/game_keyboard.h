#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace vorlath::platform {

// Outcome of taking the system-wide F2 hot key.
enum class HotKeyResult {
    Registered,   // F2 presses now reach the callback, whichever application is active
    AlreadyTaken, // another program (or another copy of the editor) holds F2
    NoDisplay,    // the editor runs without an X11 display
    NotSupported, // no way to take a system-wide hot key on this platform
};

// A top-level window of the windowing system: an X window id, or a Windows HWND.
using WindowId = std::uint64_t;
inline constexpr WindowId NoWindow = 0;

// A point in a window's own pixels of the screen (device pixels), from the
// top-left corner of its client area.
struct DevicePoint {
    int X = 0;
    int Y = 0;
};

// Where keystrokes go now.
struct KeyboardFocus {
    enum Kind : std::uint8_t {
        None,        // nowhere: no window has the focus
        PointerRoot, // to the window under the pointer (X11 without a window manager)
        Window,      // into the top-level window TopLevel
    };
    Kind kind = None;
    WindowId TopLevel = NoWindow;
};

// The system-wide F2 hot key, without modifier keys. One press of F2 is one
// call of the callback, on the GUI thread; held keys do not repeat it.
class GlobalHotKey {
  public:
    virtual ~GlobalHotKey() = default;

    // Takes F2 once; reports synchronously whether it could.
    virtual HotKeyResult Register(std::function<void()> onPress) = 0;
    // Gives F2 back; harmless when not registered.
    virtual void Release() = 0;
};

// Synthetic keystrokes that go to whichever window has the keyboard focus.
// Each call returns false when the platform cannot or will not inject them.
class KeystrokeInjector {
  public:
    virtual ~KeystrokeInjector() = default;

    // One press and one release of the Enter key, the only key pressed on its own.
    virtual bool PressEnter() = 0;
    // The characters of text (printable ASCII, 32 to 126), in order, with no pause.
    virtual bool TypeText(std::string_view text) = 0;
};

// Which window the keystrokes reach. Windows are compared as top-level windows,
// the whole window of a program as the player sees it: Wine and toolkits move
// the focus among child windows of their own.
class WindowFocus {
  public:
    virtual ~WindowFocus() = default;

    virtual KeyboardFocus Focus() = 0;
    // The top-level window under the pointer; NoWindow over the bare desktop.
    virtual WindowId TopLevelUnderPointer() = 0;
    virtual bool WindowExists(WindowId window) = 0;
    // Where the pointer is now over window, in the screen's own pixels: exact
    // where a scaled screen leaves the toolkit only rounded positions.
    virtual std::optional<DevicePoint> PointerIn(WindowId /*window*/) { return std::nullopt; }

    // From HoldStill to LetGo, other programs can neither move the focus or
    // the pointer nor close a window, so that what was found before a step
    // still holds when its keystrokes arrive. Only for the few milliseconds of
    // one step; LetGo does nothing when nothing is held.
    virtual void HoldStill() {}
    virtual void LetGo() {}
};

} // namespace vorlath::platform
