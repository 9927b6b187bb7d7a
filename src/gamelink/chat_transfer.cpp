#include "gamelink/chat_transfer.h"

#include <algorithm>

namespace vorlath {

ChatTransfer::ChatTransfer(TransferWindow& window, TransferTimer& timer,
                           platform::KeystrokeInjector& keyboard, platform::WindowFocus& focus)
    : Window_(window), Timer_(timer), Keyboard_(keyboard), Focus_(focus) {}

void ChatTransfer::HotKeyPressed() {
    if (TransferRunning_)
        AbortTransfer();
    else
        StartTransfer();
}

void ChatTransfer::StartTransfer() {
    if (!FindGameWindow()) {
        Window_.ShowTransferMessage(TransferMessage::MakeGameActive);
        return;
    }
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

// Holds the other programs still for one step: from the look at the focus to
// the last keystroke. Let go at the end of the step, or earlier, before a
// message, which waits for the user.
class ChatTransfer::StepHold {
  public:
    explicit StepHold(platform::WindowFocus& focus) : Focus_(focus) { Focus_.HoldStill(); }
    ~StepHold() { Focus_.LetGo(); }
    StepHold(const StepHold&) = delete;
    StepHold& operator=(const StepHold&) = delete;

  private:
    platform::WindowFocus& Focus_;
};

void ChatTransfer::Timer_MsgDelayTimer() {
    // A tick already on its way when the transfer ended has nothing to do.
    if (!TransferRunning_)
        return;
    const StepHold hold(Focus_);
    if (StoppedForLostFocus())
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
    const StepHold hold(Focus_);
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

bool ChatTransfer::FindGameWindow() {
    const platform::KeyboardFocus focus = Focus_.Focus();
    FollowsPointer_ = focus.kind == platform::KeyboardFocus::PointerRoot;
    switch (focus.kind) {
    case platform::KeyboardFocus::Window:
        GameWindow_ = focus.TopLevel;
        break;
    case platform::KeyboardFocus::PointerRoot:
        GameWindow_ = Focus_.TopLevelUnderPointer();
        break;
    case platform::KeyboardFocus::None:
        GameWindow_ = platform::NoWindow;
        break;
    }
    return GameWindow_ != platform::NoWindow && !Window_.IsOwnWindow(GameWindow_);
}

// A window that is gone can leave the focus nowhere, or to the window under the
// pointer, which may be any program: a terminal would run each line.
bool ChatTransfer::GameWindowTakesKeystrokes() {
    if (!Focus_.WindowExists(GameWindow_))
        return false;
    const platform::KeyboardFocus focus = Focus_.Focus();
    if (FollowsPointer_)
        return focus.kind == platform::KeyboardFocus::PointerRoot &&
               Focus_.TopLevelUnderPointer() == GameWindow_;
    return focus.kind == platform::KeyboardFocus::Window && focus.TopLevel == GameWindow_;
}

bool ChatTransfer::StoppedForLostFocus() {
    if (GameWindowTakesKeystrokes())
        return false;
    EndTransfer();
    Focus_.LetGo();
    // Last: the message may run a nested event loop in which F2 starts anew.
    Window_.ShowTransferMessage(TransferMessage::FocusLost);
    return true;
}

// The lines begun so far, the one about to begin before the first tick.
void ChatTransfer::ShowProgress() {
    Window_.ShowProgress({std::max(Lines_.NextLine + 1, 1), Lines_.LineCount});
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
    Focus_.LetGo();
    // Last: the message may run a nested event loop in which F2 starts anew.
    Window_.ShowTransferMessage(TransferMessage::KeystrokesNotSent);
}

} // namespace vorlath
