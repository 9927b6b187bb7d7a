#include "gamelink/chat_transfer.h"

namespace vorlath {

ChatTransfer::ChatTransfer(TransferWindow& window, TransferTimer& timer,
                           platform::KeystrokeInjector& keyboard)
    : Window_(window), Timer_(timer), Keyboard_(keyboard) {}

void ChatTransfer::HotKeyPressed() {
    if (TransferRunning_)
        AbortTransfer();
    else
        StartTransfer();
}

void ChatTransfer::StartTransfer() {
    const TransferContent content = Window_.EncodeArena();
    TransferRunning_ = true;
    Window_.SetImageVisible(false);
    BuildChatLines(Lines_, content.Code, content.TerrainStyle, content.PillarStyle);
    TransferStep_ = OpenChat;
    Timer_.SetInterval(MsgDelayInterval);
    // The first keystroke comes with the first tick, one interval from now.
    Timer_.SetEnabled(true);
}

void ChatTransfer::Timer_MsgDelayTimer() {
    // A tick already on its way when the transfer ended has nothing to do.
    if (!TransferRunning_)
        return;
    switch (TransferStep_) {
    case OpenChat:
        if (PressEnter())
            TransferStep_ = TypeLine;
        break;
    case TypeLine: {
        const std::string& line = Lines_.CurrentLine();
        ++Lines_.NextLine;
        if (TypeText(line))
            TransferStep_ = SendLine;
        break;
    }
    case SendLine:
        if (!PressEnter())
            break;
        if (Lines_.HasNextLine())
            TransferStep_ = OpenChat;
        else
            EndTransfer();
        break;
    }
}

// Closes the point the transfer has reached, so that the abort banner arrives
// on a chat line of its own.
void ChatTransfer::AbortTransfer() {
    EndTransfer();
    switch (TransferStep_) {
    case OpenChat:
        if (PressEnter() && TypeText(AbortBanner))
            PressEnter();
        break;
    case TypeLine:
        if (TypeText(AbortBanner))
            PressEnter();
        break;
    case SendLine:
        if (PressEnter() && PressEnter() && TypeText(AbortBanner))
            PressEnter();
        break;
    }
}

void ChatTransfer::EndTransfer() {
    Timer_.SetEnabled(false);
    Window_.SetImageVisible(true);
    TransferRunning_ = false;
}

bool ChatTransfer::PressEnter() {
    if (Keyboard_.PressKey(platform::KeystrokeInjector::ReturnKey, false))
        return true;
    FailInjection();
    return false;
}

bool ChatTransfer::TypeText(std::string_view text) {
    if (Keyboard_.TypeText(text))
        return true;
    FailInjection();
    return false;
}

// Keystrokes that the platform refuses would leave the game's chat half typed
// while the editor believes the arena arrived; stop and say so instead.
void ChatTransfer::FailInjection() {
    if (TransferRunning_)
        EndTransfer();
    // Last: the message may run a nested event loop in which F2 starts anew.
    Window_.ShowKeystrokesNotSent();
}

} // namespace vorlath
