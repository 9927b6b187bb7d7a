#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vorlath::wine_test {

// A top-level window that takes keystrokes as the game's chat would: it keeps
// every character that reaches it as WM_CHAR, an Enter as "\n". A single-line
// EDIT control inside it shows that a standard control gets the same characters.
class ReceiverWindow {
  public:
    static constexpr wchar_t Title[] = L"Vorlath Wine receiver";

    explicit ReceiverWindow(const wchar_t* title = Title);
    ~ReceiverWindow();
    ReceiverWindow(const ReceiverWindow&) = delete;
    ReceiverWindow& operator=(const ReceiverWindow&) = delete;

    bool Exists() const { return Edit_ != nullptr; }
    HWND Handle() const { return Window_; }
    // Closes the window as its close box would.
    void Close();

    const std::string& Received() const { return Received_; }
    void ClearReceived() { Received_.clear(); }
    std::string EditText() const;
    void ClearEdit();

    // Makes the window the foreground window, with the keyboard focus on the
    // window itself or on its EDIT control.
    void FocusWindow();
    void FocusEdit();

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND Window_ = nullptr;
    HWND Edit_ = nullptr;
    std::string Received_;
};

// Handles the thread's messages until done() holds or timeoutMs have passed;
// returns done().
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs);
void PumpMessagesFor(DWORD milliseconds);

} // namespace vorlath::wine_test
