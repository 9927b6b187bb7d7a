#include "instance/windows/windows_editor_lock.h"

#include "instance/handover_message.h"

#include <cctype>
#include <string>

namespace vorlath::instance {

namespace {

// Per session: another user's editor, in a session of its own, is no concern.
constexpr wchar_t EditorMutexName[] = L"Local\\Vorlath.Editor";
constexpr wchar_t ReceiverClassName[] = L"Vorlath.FileReceiver";
// The tag of a path handed over in WM_COPYDATA ("VRL1"), and the answer of
// the editor that took it.
constexpr ULONG_PTR HandoverDataTag = 0x314C5256;
constexpr LRESULT HandoverTakenResult = 0x5652;
// How long a start waits for the running editor: it may be starting itself.
constexpr DWORD HandOverWaitMs = 60000;
constexpr DWORD WindowPollMs = 50;

bool MutexExists(const wchar_t* name) {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, name);
    if (mutex == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(mutex);
    return true;
}

std::wstring Utf16(const std::string& utf8) {
    const int size = static_cast<int>(utf8.size());
    const int units =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (units <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, text.data(), units);
    return text;
}

std::string Utf8(const wchar_t* text, int units) {
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0,
                                          nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, utf8.data(), bytes, nullptr,
                        nullptr);
    return utf8;
}

// A drive's root ("C:\", "C:/") or a share ("\\server\share").
bool IsAbsoluteWindowsPath(const std::string& path) {
    const auto slash = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        slash(path[2]))
        return true;
    return path.size() >= 3 && slash(path[0]) && slash(path[1]) && !slash(path[2]);
}

} // namespace

WindowsEditorLock::WindowsEditorLock(const wchar_t* mutexName, const wchar_t* windowClass)
    : MutexName_(mutexName), WindowClass_(windowClass) {
    Mutex_ = CreateMutexW(nullptr, FALSE, MutexName_);
    if (Mutex_ == nullptr) {
        // Created by another user's process with rights that shut this one out.
        State_ = GetLastError() == ERROR_ACCESS_DENIED ? State::OtherRuns : State::Unavailable;
        return;
    }
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // No handle is kept: the mutex must go with the editor that made it.
        CloseHandle(Mutex_);
        Mutex_ = nullptr;
        State_ = State::OtherRuns;
        return;
    }
    State_ = State::Held;
}

WindowsEditorLock::~WindowsEditorLock() {
    if (Window_ != nullptr)
        DestroyWindow(Window_);
    if (Mutex_ != nullptr)
        CloseHandle(Mutex_);
}

bool WindowsEditorLock::HandOver(const std::string& path) {
    if (State_ != State::OtherRuns || !IsAcceptablePath(path) || !IsAbsoluteWindowsPath(path))
        return false;
    const std::wstring text = Utf16(path);
    if (text.empty())
        return false;
    const ULONGLONG deadline = GetTickCount64() + HandOverWaitMs;
    HWND receiver = nullptr;
    while ((receiver = FindWindowExW(HWND_MESSAGE, nullptr, WindowClass_, nullptr)) == nullptr) {
        // The editor that held the lock has ended: nobody to hand it to.
        if (!MutexExists(MutexName_) || GetTickCount64() >= deadline)
            return false;
        Sleep(WindowPollMs);
    }
    DWORD process = 0;
    GetWindowThreadProcessId(receiver, &process);
    // This process was started by the user's double click, so it may pass
    // the foreground on; the running editor may not take it by itself.
    if (process != 0)
        AllowSetForegroundWindow(process);
    COPYDATASTRUCT data{};
    data.dwData = HandoverDataTag;
    data.cbData = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(text.data());
    DWORD_PTR answer = 0;
    const LRESULT sent =
        SendMessageTimeoutW(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, HandOverWaitMs, &answer);
    return sent != 0 && answer == static_cast<DWORD_PTR>(HandoverTakenResult);
}

void WindowsEditorLock::Receive(std::function<void(const std::string&)> onFile) {
    if (State_ != State::Held || Window_ != nullptr)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, WindowClass_, &windowClass)) {
        windowClass.lpfnWndProc = &WindowsEditorLock::WindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = WindowClass_;
        if (RegisterClassExW(&windowClass) == 0)
            return;
    }
    Window_ = CreateWindowExW(0, WindowClass_, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
    if (Window_ == nullptr)
        return;
    OnFile_ = std::move(onFile);
    SetWindowLongPtrW(Window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK WindowsEditorLock::WindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* self = reinterpret_cast<WindowsEditorLock*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_COPYDATA)
        return self->Take(reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? HandoverTakenResult
                                                                           : 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// The data comes from any program of the session: every field is checked.
bool WindowsEditorLock::Take(const COPYDATASTRUCT* data) {
    if (data == nullptr || data->dwData != HandoverDataTag || data->lpData == nullptr ||
        data->cbData == 0 || data->cbData % sizeof(wchar_t) != 0 ||
        data->cbData > MaxHandedPathBytes * sizeof(wchar_t))
        return false;
    const std::string path = Utf8(static_cast<const wchar_t*>(data->lpData),
                                  static_cast<int>(data->cbData / sizeof(wchar_t)));
    if (!IsAcceptablePath(path) || !IsAbsoluteWindowsPath(path) || !OnFile_)
        return false;
    OnFile_(path);
    return true;
}

std::unique_ptr<EditorLock> TakeEditorLock() {
    return std::make_unique<WindowsEditorLock>(EditorMutexName, ReceiverClassName);
}

} // namespace vorlath::instance
