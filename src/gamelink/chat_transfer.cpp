#include "gamelink/chat_transfer.h"

#include <algorithm>

namespace vorlath {

std::string ProgressText(int line, int lineCount) {
    return "Typing line " + std::to_string(line) + " of " + std::to_string(lineCount) +
           " \xe2\x80\x93 press F2 to abort";
}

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
    const platform::WindowId focus = Keyboard_.FocusedWindow();
    if (focus != platform::NoWindow && Window_.IsOwnWindow(focus)) {
        Window_.ShowTransferMessage(MakeGameActiveMessage);
        return;
    }
    GameWindow_ = focus;
    const TransferContent content = Window_.EncodeArena();
    TransferRunning_ = true;
    Window_.SetImageVisible(false);
    BuildChatLines(Lines_, content.Code, content.TerrainStyle, content.PillarStyle);
    TransferStep_ = OpenChat;
    ShowProgress();
    Timer_.SetInterval(MsgDelayInterval);
    // The first keystroke comes with the first tick, one interval from now.
    Timer_.SetEnabled(true);
}

void ChatTransfer::Timer_MsgDelayTimer() {
    // A tick already on its way when the transfer ended has nothing to do.
    if (!TransferRunning_ || StoppedForLostFocus())
        return;
    switch (TransferStep_) {
    case OpenChat:
        ShowProgress();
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
    if (StoppedForLostFocus())
        return;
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

// The focus cannot always be told (X11 with the focus following the pointer):
// then the transfer goes on, as it would without this check.
bool ChatTransfer::StoppedForLostFocus() {
    if (GameWindow_ == platform::NoWindow)
        return false;
    const platform::WindowId focus = Keyboard_.FocusedWindow();
    if (focus == platform::NoWindow || focus == GameWindow_)
        return false;
    EndTransfer();
    // Last: the message may run a nested event loop in which F2 starts anew.
    Window_.ShowTransferMessage(FocusLostMessage);
    return true;
}

// The lines begun so far, the one about to begin before the first tick.
void ChatTransfer::ShowProgress() {
    Window_.ShowProgress(ProgressText(std::max(Lines_.NextLine + 1, 1), Lines_.LineCount));
}

bool ChatTransfer::PressEnter() {
    if (Keyboard_.PressEnter())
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
