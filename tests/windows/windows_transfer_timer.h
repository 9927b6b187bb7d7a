#pragma once

#include "gamelink/chat_transfer.h"

#include <windows.h>

#include <functional>

namespace vorlath::wine_test {

// The transfer's timer as a thread timer of the GUI thread. A test can cap the
// ticks it delivers, so that F2 falls at a chosen step of the transfer.
class WindowsTransferTimer final : public TransferTimer {
  public:
    explicit WindowsTransferTimer(std::function<void()> onTick);
    ~WindowsTransferTimer() override;
    WindowsTransferTimer(const WindowsTransferTimer&) = delete;
    WindowsTransferTimer& operator=(const WindowsTransferTimer&) = delete;

    void SetInterval(std::uint32_t milliseconds) override;
    void SetEnabled(bool enabled) override;

    // Ticks delivered since the timer was last enabled.
    int Ticks() const { return Ticks_; }
    // Ticks after this many are dropped; negative: no cap.
    int TickLimit = -1;

  private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);
    void Restart();

    std::function<void()> OnTick_;
    UINT Interval_ = 0;
    UINT_PTR Id_ = 0;
    int Ticks_ = 0;
};

} // namespace vorlath::wine_test
