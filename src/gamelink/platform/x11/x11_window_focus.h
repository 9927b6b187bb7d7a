#pragma once

#include "gamelink/platform/game_keyboard.h"

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace vorlath::platform {

// The X input focus and the pointer, as top-level windows. A top-level window
// is a client's window, the one a window manager marks with WM_STATE (when it
// was reparented into a frame, the frame stands for it); without a window
// manager, the child of the root. Focus set on the root itself sends the
// keystrokes to the window under the pointer, as PointerRoot does. Holding
// still grabs the server: the requests of other clients wait, among them
// those that move the focus or the pointer, and the closing of a connection.
class X11WindowFocus final : public WindowFocus {
  public:
    // connection must outlive this object; root is the screen the pointer is looked for on.
    X11WindowFocus(xcb_connection_t* connection, std::uint32_t root);
    ~X11WindowFocus() override;
    X11WindowFocus(const X11WindowFocus&) = delete;
    X11WindowFocus& operator=(const X11WindowFocus&) = delete;

    KeyboardFocus Focus() override;
    WindowId TopLevelUnderPointer() override;
    bool WindowExists(WindowId window) override;
    std::optional<DevicePoint> PointerIn(WindowId window) override;
    void HoldStill() override;
    void LetGo() override;

  private:
    using Windows = std::vector<std::uint32_t>;
    // window and its ancestors below the root; empty for a root, nothing when window is gone.
    std::optional<Windows> PathToRoot(std::uint32_t window);
    WindowId ClientOf(const Windows& path);
    WindowId ClientBelow(std::uint32_t frame);
    std::vector<bool> HaveWmState(const Windows& windows);

    xcb_connection_t* Connection_;
    std::uint32_t Root_;
    std::uint32_t WmState_ = 0;
    bool Held_ = false;
};

} // namespace vorlath::platform
