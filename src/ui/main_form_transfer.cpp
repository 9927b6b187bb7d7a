// The transfer to the game: the F2 hot key, the pacing timer and the arena
// image hidden while the lines are typed.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"

#include <QTimer>

namespace vorlath {

void TMainForm::CreateTransferTimer() {
    Timer_MsgDelay = new QTimer(this);
    Timer_MsgDelay->setObjectName("Timer_MsgDelay");
    connect(Timer_MsgDelay, &QTimer::timeout, this, &TMainForm::Timer_MsgDelayTimer);
}

// Stand-in until the platform's hot key is wired: always succeeds.
bool TMainForm::RegisterHotKey() {
    return true;
}

void TMainForm::HotKeyPressed() {
    Handle([] {});
}

void TMainForm::Timer_MsgDelayTimer() {
    Handle([] {});
}

void TMainForm::FormDestroy() {}

} // namespace vorlath
