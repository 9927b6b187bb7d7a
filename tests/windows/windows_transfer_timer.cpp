#include "windows_transfer_timer.h"

namespace vorlath::wine_test {

namespace {
// Thread timers carry no pointer of their own; the test has one timer.
WindowsTransferTimer* Instance = nullptr;
} // namespace

WindowsTransferTimer::WindowsTransferTimer(std::function<void()> onTick)
    : OnTick_(std::move(onTick)) {
    Instance = this;
}

WindowsTransferTimer::~WindowsTransferTimer() {
    SetEnabled(false);
    Instance = nullptr;
}

void WindowsTransferTimer::SetInterval(std::uint32_t milliseconds) {
    Interval_ = milliseconds;
    if (Id_ != 0)
        Restart();
}

void WindowsTransferTimer::SetEnabled(bool enabled) {
    if (enabled && Id_ == 0) {
        Ticks_ = 0;
        Restart();
    } else if (!enabled && Id_ != 0) {
        KillTimer(nullptr, Id_);
        Id_ = 0;
    }
}

void WindowsTransferTimer::Restart() {
    if (Id_ != 0)
        KillTimer(nullptr, Id_);
    Id_ = SetTimer(nullptr, 0, Interval_, &WindowsTransferTimer::TimerProc);
}

void CALLBACK WindowsTransferTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    WindowsTransferTimer* timer = Instance;
    if (timer == nullptr || id != timer->Id_)
        return;
    if (timer->TickLimit >= 0 && timer->Ticks_ >= timer->TickLimit)
        return;
    ++timer->Ticks_;
    timer->OnTick_();
}

} // namespace vorlath::wine_test
