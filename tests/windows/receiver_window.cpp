#include "receiver_window.h"

namespace vorlath::wine_test {

namespace {
constexpr wchar_t ClassName[] = L"VorlathWineReceiver";
constexpr int Width = 900;
constexpr int EditHeight = 30;
} // namespace

ReceiverWindow::ReceiverWindow(const wchar_t* title) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ReceiverWindow::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    Window_ = CreateWindowExW(0, ClassName, title, WS_OVERLAPPEDWINDOW, 0, 0, Width, 300, nullptr,
                              nullptr, instance, this);
    if (Window_ == nullptr)
        return;
    Edit_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 0,
                            0, Width, EditHeight, Window_, nullptr, instance, nullptr);
    ShowWindow(Window_, SW_SHOWNORMAL);
    UpdateWindow(Window_);
}

ReceiverWindow::~ReceiverWindow() {
    Close();
}

void ReceiverWindow::Close() {
    if (Window_ != nullptr)
        DestroyWindow(Window_);
    Window_ = nullptr;
}

LRESULT CALLBACK ReceiverWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<ReceiverWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_CHAR && self != nullptr) {
        // Anything beyond ASCII shows as '?', so that it cannot pass for a right character.
        self->Received_ += wParam == '\r' ? '\n' : wParam < 128 ? static_cast<char>(wParam) : '?';
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string ReceiverWindow::EditText() const {
    const int length = GetWindowTextLengthW(Edit_);
    std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(Edit_, wide.data(), length + 1)));
    std::string text;
    for (const wchar_t unit : wide)
        text += unit < 128 ? static_cast<char>(unit) : '?';
    return text;
}

void ReceiverWindow::ClearEdit() {
    SetWindowTextW(Edit_, L"");
}

void ReceiverWindow::FocusWindow() {
    SetForegroundWindow(Window_);
    SetFocus(Window_);
}

void ReceiverWindow::FocusEdit() {
    SetForegroundWindow(Window_);
    SetFocus(Edit_);
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!done()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

void PumpMessagesFor(DWORD milliseconds) {
    PumpMessagesUntil([] { return false; }, milliseconds);
}

} // namespace vorlath::wine_test
