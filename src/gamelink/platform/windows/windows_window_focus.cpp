#include "gamelink/platform/windows/windows_window_focus.h"

#include <windows.h>

namespace vorlath::platform {

namespace {

WindowId TopLevelOf(HWND window) {
    const HWND root = window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
    return reinterpret_cast<WindowId>(root);
}

} // namespace

KeyboardFocus WindowsWindowFocus::Focus() {
    const WindowId topLevel = TopLevelOf(GetForegroundWindow());
    if (topLevel == NoWindow)
        return {};
    return {KeyboardFocus::Window, topLevel};
}

// Windows has no focus that follows the pointer; the transfer never asks.
WindowId WindowsWindowFocus::TopLevelUnderPointer() {
    POINT pointer;
    if (!GetCursorPos(&pointer))
        return NoWindow;
    return TopLevelOf(WindowFromPoint(pointer));
}

bool WindowsWindowFocus::WindowExists(WindowId window) {
    return window != NoWindow && IsWindow(reinterpret_cast<HWND>(window)) != FALSE;
}

std::optional<DevicePoint> WindowsWindowFocus::PointerIn(WindowId window) {
    POINT pointer;
    if (window == NoWindow || !GetCursorPos(&pointer) ||
        !ScreenToClient(reinterpret_cast<HWND>(window), &pointer))
        return std::nullopt;
    return DevicePoint{pointer.x, pointer.y};
}

} // namespace vorlath::platform
