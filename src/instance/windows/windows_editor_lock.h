#pragma once

#include "instance/editor_lock.h"

#include <windows.h>

namespace vorlath::instance {

// The lock is a named mutex of the session: whoever creates it runs. The
// running editor receives paths as WM_COPYDATA on a message-only window of a
// class of its own, which a later start finds with FindWindowEx.
class WindowsEditorLock final : public EditorLock {
  public:
    WindowsEditorLock(const wchar_t* mutexName, const wchar_t* windowClass);
    ~WindowsEditorLock() override;
    WindowsEditorLock(const WindowsEditorLock&) = delete;
    WindowsEditorLock& operator=(const WindowsEditorLock&) = delete;

    State LockState() const override { return State_; }
    // Waits for the running editor's window while that editor is still
    // starting, lets it take the foreground, and sends the path.
    bool HandOver(const std::string& path) override;
    // Creates the window; must run on the thread whose message loop serves it.
    void Receive(std::function<void(const std::string& path)> onFile) override;

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Take(const COPYDATASTRUCT* data);

    const wchar_t* MutexName_;
    const wchar_t* WindowClass_;
    State State_ = State::Unavailable;
    HANDLE Mutex_ = nullptr;
    HWND Window_ = nullptr;
    std::function<void(const std::string&)> OnFile_;
};

} // namespace vorlath::instance
