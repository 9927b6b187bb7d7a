#include "gamelink/platform/windows/windows_hot_key.h"

namespace vorlath::platform {

namespace {

constexpr wchar_t WindowClassName[] = L"VorlathHotKeyWindow";
// How often a held F2 is looked at until it is up again.
constexpr UINT_PTR ReleaseTimerId = 1;
constexpr UINT ReleasePollMs = 10;

bool F2Down() {
    return (GetAsyncKeyState(VK_F2) & 0x8000) != 0;
}

bool RegisterWindowClass(WNDPROC windowProc) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, WindowClassName, &existing))
        return true;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0;
}

} // namespace

WindowsHotKey::~WindowsHotKey() {
    Release();
}

HotKeyResult WindowsHotKey::Register(std::function<void()> onPress) {
    Release();
    if (!RegisterWindowClass(&WindowsHotKey::WindowProc))
        return HotKeyResult::NotSupported;
    Window_ = CreateWindowExW(0, WindowClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (Window_ == nullptr)
        return HotKeyResult::NotSupported;
    SetWindowLongPtrW(Window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    OnPress_ = std::move(onPress);

    // MOD_NOREPEAT: a held F2 must not repeat, or every repeat would abort or
    // restart the transfer.
    if (RegisterHotKey(Window_, HotKeyId, MOD_NOREPEAT, VK_F2))
        return HotKeyResult::Registered;

    const DWORD error = GetLastError();
    DestroyWindow(Window_);
    Window_ = nullptr;
    return error == ERROR_HOTKEY_ALREADY_REGISTERED ? HotKeyResult::AlreadyTaken
                                                    : HotKeyResult::NotSupported;
}

void WindowsHotKey::Release() {
    if (Window_ == nullptr)
        return;
    UnregisterHotKey(Window_, HotKeyId);
    KillTimer(Window_, ReleaseTimerId);
    Held_ = false;
    // The callback is kept: Release may run from inside it.
    DestroyWindow(Window_);
    Window_ = nullptr;
}

LRESULT CALLBACK WindowsHotKey::WindowProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    auto* self = reinterpret_cast<WindowsHotKey*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_HOTKEY) {
        self->Pressed();
        return 0;
    }
    if (self != nullptr && message == WM_TIMER && wParam == ReleaseTimerId) {
        self->WatchRelease();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void WindowsHotKey::Pressed() {
    if (Held_)
        return; // a repeat of the held key
    if (F2Down()) {
        Held_ = true;
        SetTimer(Window_, ReleaseTimerId, ReleasePollMs, nullptr);
    }
    // Last: the callback may run a nested message loop, or release the hot key.
    if (OnPress_)
        OnPress_();
}

void WindowsHotKey::WatchRelease() {
    if (F2Down())
        return;
    KillTimer(Window_, ReleaseTimerId);
    Held_ = false;
}

} // namespace vorlath::platform
