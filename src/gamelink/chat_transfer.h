#pragma once

#include "gamelink/chat_lines.h"
#include "gamelink/platform/game_keyboard.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorlath {

// What a transfer is made from, taken at the moment F2 starts it.
struct TransferContent {
    std::span<const std::uint8_t> Code; // the 2113 characters of the arena code
    std::int32_t TerrainStyle = 0;
    std::int32_t PillarStyle = 0;
};

// The timer that paces the transfer, one step per tick.
class TransferTimer {
  public:
    virtual ~TransferTimer() = default;
    virtual void SetInterval(std::uint32_t milliseconds) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

// Why F2 typed nothing, or why a transfer stopped: the window tells the user
// in its own words.
enum class TransferMessage {
    // The platform cannot or will not inject keystrokes.
    KeystrokesNotSent,
    // F2 was pressed while no game window takes the keystrokes: the editor
    // itself is active, or no window is.
    MakeGameActive,
    // During a transfer the keystrokes would no longer reach the game.
    FocusLost,
};

// How far a transfer has come: line Line (counted from 1) of LineCount is the
// one being typed, or the first one before the first tick.
struct TransferProgress {
    int Line = 0;
    int LineCount = 0;
    friend bool operator==(const TransferProgress&, const TransferProgress&) = default;
};

// What the transfer asks of the main window.
class TransferWindow {
  public:
    virtual ~TransferWindow() = default;

    // Encodes the current grid and returns it with the current styles. The code
    // must stay unchanged until the lines are built, which follows at once.
    virtual TransferContent EncodeArena() = 0;
    // The arena image is hidden while a transfer runs.
    virtual void SetImageVisible(bool visible) = 0;
    // Whether the window is one of the editor's own.
    virtual bool IsOwnWindow(platform::WindowId window) = 0;
    // Tells the user why F2 typed nothing, or why the transfer stopped. Called
    // with no transfer running; may run a nested event loop.
    virtual void ShowTransferMessage(TransferMessage message) = 0;
    // Shown in place of the hidden arena image.
    virtual void ShowProgress(TransferProgress progress) = 0;
};

// Types the chat lines into the focused window, one step per timer tick:
// Enter, the line, Enter. F2 starts a transfer, or aborts the running one with
// the abort banner on a line of its own.
//
// The keystrokes go only to the game window, the top-level window that takes
// them at F2: the one holding the focus, or, where the focus follows the
// pointer, the one under the pointer. F2 types nothing when that is the editor
// itself or no window at all. Before every step the transfer stops, typing
// nothing more, once the keystrokes would go elsewhere: the focus left the
// game window or went nowhere, the game window is gone, or (focus following
// the pointer) the pointer left it or a window took the focus. Other programs
// are held still from the look to the step's last keystroke.
class ChatTransfer {
  public:
    enum Step : std::int32_t { OpenChat = 1, TypeLine = 2, SendLine = 3 };
    static constexpr std::uint32_t MsgDelayInterval = 133;

    ChatTransfer(TransferWindow& window, TransferTimer& timer,
                 platform::KeystrokeInjector& keyboard, platform::WindowFocus& focus);

    // F2: starts a transfer when none runs, otherwise aborts the running one.
    void HotKeyPressed();
    // One tick of the timer: performs the current step.
    void Timer_MsgDelayTimer();

    bool TransferRunning() const { return TransferRunning_; }
    Step TransferStep() const { return TransferStep_; }
    const ChatLines& Lines() const { return Lines_; }

  private:
    class StepHold;

    void StartTransfer();
    void AbortTransfer();
    void EndTransfer();
    // Finds the window the keystrokes go to at F2; false when it is none or the editor's.
    bool FindGameWindow();
    bool GameWindowTakesKeystrokes();
    // Ends the transfer and tells the user when the game window lost the focus.
    bool StoppedForLostFocus();
    void ShowProgress();
    // False once injection failed; the transfer has then been ended and the
    // user told, and the caller must not touch the keyboard again.
    bool PressEnter();
    bool TypeText(std::string_view text);
    void FailInjection();

    TransferWindow& Window_;
    TransferTimer& Timer_;
    platform::KeystrokeInjector& Keyboard_;
    platform::WindowFocus& Focus_;
    ChatLines Lines_;
    bool TransferRunning_ = false;
    Step TransferStep_ = OpenChat;
    // The top-level window that took the keystrokes at F2.
    platform::WindowId GameWindow_ = platform::NoWindow;
    // At F2 the focus followed the pointer: the game window is the one under it.
    bool FollowsPointer_ = false;
};

} // namespace vorlath
