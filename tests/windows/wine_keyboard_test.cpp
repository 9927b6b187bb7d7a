// The Windows hot key and keystroke injection under Wine, driving the
// transfer's step machine: the script that runs this program presses F2
// through XTest whenever the program asks for it on its standard output.
#include "document/format/arena_code.h"
#include "gamelink/chat_transfer.h"
#include "gamelink/platform/system_game_keyboard.h"
#include "gamelink/platform/windows/send_input_injector.h"
#include "gamelink/platform/windows/windows_hot_key.h"
#include "gamelink/platform/windows/windows_window_focus.h"
#include "receiver_window.h"
#include "windows_transfer_timer.h"
#include "wine_check.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vorlath::wine_test {

void CheckSendInputRecords();

namespace {

using platform::HotKeyResult;

constexpr DWORD KeyWaitMs = 15000;
constexpr DWORD InputSettleMs = 10000;

// Asks the script to act on the X server: "press F2" or "hold F2".
void Ask(const char* request) {
    std::printf("ask: %s\n", request);
    std::fflush(stdout);
}

double NowMs() {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string PrintableAscii() {
    std::string text;
    for (char character = ' '; character <= '~'; ++character)
        text += character;
    return text;
}

// The main window as the transfer sees it, with an arena code that holds every
// pair of cell types, so the lines carry spaces, quotes, digits and letters.
// It notes when a transfer ends.
class TestWindow final : public TransferWindow {
  public:
    TestWindow() {
        for (int i = 0; i < CodeLength; ++i)
            Code[i] = static_cast<std::uint8_t>(32 + 10 * (i % 7) + (i / 7) % 7);
    }

    TransferContent EncodeArena() override { return {Code, 4, 2}; }
    void SetImageVisible(bool visible) override {
        if (visible)
            EndedAtMs = NowMs();
    }
    bool IsOwnWindow(platform::WindowId) override { return false; }
    void ShowTransferMessage(TransferMessage message) override {
        if (message == TransferMessage::KeystrokesNotSent) {
            ++KeystrokesNotSentShown;
            return;
        }
        ++TransferMessagesShown;
        LastTransferMessage = message;
    }
    void ShowProgress(TransferProgress) override {}

    ArenaCodeBuffer Code{};
    double EndedAtMs = 0;
    int KeystrokesNotSentShown = 0;
    int TransferMessagesShown = 0;
    TransferMessage LastTransferMessage = TransferMessage::KeystrokesNotSent;
};

// A transfer wired as the editor wires it, with a receiver for its keystrokes.
struct Rig {
    bool Register() {
        return hotKey.Register([this] {
            ++presses;
            lastPressMs = NowMs();
            if (transferOnF2)
                transfer.HotKeyPressed();
        }) == HotKeyResult::Registered;
    }

    // Asks the script for F2 and waits until it arrives.
    bool PressF2() {
        const int before = presses;
        Ask("press F2");
        return Check(PumpMessagesUntil([&] { return presses > before; }, KeyWaitMs),
                     "F2 pressed through XTest arrives as WM_HOTKEY");
    }

    // The received text is complete once Wine has delivered every injected key;
    // a little more time shows any keystroke too many.
    void CheckReceived(std::string_view expected, std::string_view what) {
        PumpMessagesUntil([&] { return receiver.Received().size() >= expected.size(); },
                          InputSettleMs);
        PumpMessagesFor(200);
        CheckText(receiver.Received(), expected, what);
    }

    ReceiverWindow receiver;
    TestWindow window;
    platform::SendInputInjector keyboard;
    platform::WindowsWindowFocus focus;
    WindowsTransferTimer timer{[this] { transfer.Timer_MsgDelayTimer(); }};
    ChatTransfer transfer{window, timer, keyboard, focus};
    platform::WindowsHotKey hotKey;
    bool transferOnF2 = true;
    int presses = 0;
    double lastPressMs = 0;
};

void CheckRegistration() {
    // The system keyboard the editor creates holds the first registration.
    platform::GameKeyboard system = platform::CreateGameKeyboard();
    Check(system.HotKey && system.Keyboard, "the system keyboard has a hot key and keystrokes");
    platform::GlobalHotKey& first = *system.HotKey;
    platform::WindowsHotKey second;
    Check(first.Register([] {}) == HotKeyResult::Registered, "F2 can be registered");
    Check(second.Register([] {}) == HotKeyResult::AlreadyTaken,
          "a second registration of F2 reports it as already taken");
    first.Release();
    Check(second.Register([] {}) == HotKeyResult::Registered,
          "after Release, F2 can be registered again");
    second.Release();
    second.Release();
}

// A standard control gets every character exactly, and quickly enough.
void CheckEditControl(Rig& rig) {
    const std::string text = PrintableAscii();
    rig.receiver.FocusEdit();
    PumpMessagesFor(100);
    const double startMs = NowMs();
    Check(rig.keyboard.TypeText(text), "SendInput takes every character");
    std::printf("injecting %zu characters: %.1f ms\n", text.size(), NowMs() - startMs);
    PumpMessagesUntil([&] { return rig.receiver.EditText().size() >= text.size(); }, InputSettleMs);
    PumpMessagesFor(100);
    CheckText(rig.receiver.EditText(), text, "every printable ASCII character in an EDIT control");
    rig.receiver.FocusWindow();
    PumpMessagesFor(100);
}

// A held F2 is one press: each repeat would abort or restart the transfer.
void CheckHeldKey(Rig& rig) {
    rig.transferOnF2 = false;
    const int before = rig.presses;
    Ask("hold F2");
    PumpMessagesUntil([&] { return rig.presses > before; }, KeyWaitMs);
    // The script holds F2 for a second; late repeats would arrive by then.
    PumpMessagesFor(1500);
    Check(rig.presses == before + 1,
          "F2 held down for a second is one press, not " + std::to_string(rig.presses - before));
    rig.transferOnF2 = true;
}

// What the receiver shows for whole lines: each between its two Enters.
std::string Sent(const ChatLines& lines, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\n" + lines.Slots[i] + "\n";
    return text;
}

void CheckWholeTransfer(Rig& rig) {
    rig.receiver.ClearReceived();
    rig.timer.TickLimit = -1;
    if (!rig.PressF2())
        return;
    Check(rig.transfer.TransferRunning(), "F2 starts a transfer");
    if (!Check(PumpMessagesUntil([&] { return !rig.transfer.TransferRunning(); }, 30000),
               "the transfer ends on its own"))
        return;
    const double durationMs = rig.window.EndedAtMs - rig.lastPressMs;
    std::printf("whole transfer: %.1f ms from F2 to the last Enter (ideal 60 x 133 ms = 7980 ms, "
                "%+.2f%%)\n",
                durationMs, 100.0 * (durationMs - 7980.0) / 7980.0);

    const ChatLines& lines = rig.transfer.Lines();
    Check(lines.LineCount == 20, "a transfer has 20 lines");
    std::string code;
    for (int i = 2; i < 19; ++i)
        code += lines.Slots[i].substr(2);
    Check(lines.Slots[0] == StartBanner && lines.Slots[19] == EndBanner &&
              code == std::string(rig.window.Code.begin(), rig.window.Code.end()),
          "the lines carry the banners and the whole code");
    rig.CheckReceived(Sent(lines, lines.LineCount),
                      "the receiver holds the 20 lines, each between its Enters");
}

// F2 again after a chosen number of ticks: the abort banner on a line of its own.
void CheckAborts(Rig& rig) {
    const std::string start = "\n" + std::string(StartBanner) + "\n";
    const std::string abort = std::string(AbortBanner) + "\n";
    struct Case {
        int ticks; // ticks before the aborting F2
        const char* step;
        std::string expected;
    };
    const Case cases[] = {
        // Enter opens a chat line for the banner.
        {0, "OpenChat before the first tick", "\n" + abort},
        // The chat is open for the reset line: the banner takes its place.
        {4, "TypeLine", start + "\n" + abort},
        // The reset line is typed: Enter sends it, Enter opens a line for the banner.
        {5, "SendLine", start + "\n-#VRreset42\n\n" + abort},
    };
    for (const Case& c : cases) {
        rig.receiver.ClearReceived();
        rig.timer.TickLimit = c.ticks;
        if (!rig.PressF2())
            return;
        PumpMessagesUntil([&] { return rig.timer.Ticks() == c.ticks; }, KeyWaitMs);
        if (!rig.PressF2())
            return;
        Check(!rig.transfer.TransferRunning(), std::string("F2 aborts at ") + c.step);
        rig.CheckReceived(c.expected, std::string("the abort banner after an abort at ") + c.step);
    }
    rig.timer.TickLimit = -1;
}

platform::WindowId IdOf(HWND window) {
    return reinterpret_cast<platform::WindowId>(window);
}

// The game window is the foreground window at F2, as a top-level window: the
// focus on one of its controls is the focus in it. Once another window, or
// none, is in the foreground, the transfer stops and types nothing more.
void CheckFocusRule(Rig& rig) {
    rig.receiver.FocusEdit();
    PumpMessagesFor(200);
    const platform::KeyboardFocus inEdit = rig.focus.Focus();
    Check(inEdit.kind == platform::KeyboardFocus::Window &&
              inEdit.TopLevel == IdOf(rig.receiver.Handle()),
          "with its EDIT control focused, the receiver is the focused top-level window");
    Check(rig.focus.WindowExists(inEdit.TopLevel), "the focused window exists");

    ReceiverWindow other(L"Vorlath other window");
    const struct {
        const char* name;
        bool closeTarget; // else another window comes to the foreground
    } cases[] = {{"another window comes to the foreground", false},
                 {"the game window closes", true}};
    for (const auto& c : cases) {
        ReceiverWindow target(L"Vorlath target window");
        target.FocusWindow();
        PumpMessagesFor(200);
        const HWND closed = target.Handle();
        rig.receiver.ClearReceived();
        other.ClearReceived();
        const int messagesBefore = rig.window.TransferMessagesShown;
        rig.timer.TickLimit = -1;
        rig.transfer.HotKeyPressed();
        Check(rig.transfer.TransferRunning(), std::string(c.name) + ": F2 starts a transfer");
        PumpMessagesUntil([&] { return rig.timer.Ticks() >= 9; }, KeyWaitMs);
        if (c.closeTarget)
            target.Close();
        else
            other.FocusWindow();
        PumpMessagesUntil([&] { return !rig.transfer.TransferRunning(); }, KeyWaitMs);
        PumpMessagesFor(300);
        if (c.closeTarget) {
            Check(!rig.focus.WindowExists(IdOf(closed)), "a closed window no longer exists");
            std::printf("after the game window closed, the foreground window is %s\n",
                        GetForegroundWindow() == nullptr                 ? "none"
                        : GetForegroundWindow() == other.Handle()        ? "the other window"
                        : GetForegroundWindow() == rig.receiver.Handle() ? "the receiver"
                                                                         : "another window");
        }
        const std::string sent = Sent(rig.transfer.Lines(), rig.transfer.Lines().LineCount);
        Check(!rig.transfer.TransferRunning() &&
                  rig.window.TransferMessagesShown == messagesBefore + 1 &&
                  rig.window.LastTransferMessage == TransferMessage::FocusLost,
              std::string(c.name) + ": the transfer stops and says that the game lost the focus");
        std::printf("%s: %zu characters reached other windows\n", c.name,
                    other.Received().size() + rig.receiver.Received().size());
        CheckText(other.Received() + rig.receiver.Received(), "",
                  std::string(c.name) + ": no other window gets a keystroke");
        Check(target.Received().size() > 6 && sent.starts_with(target.Received()),
              std::string(c.name) + ": the game window got the lines up to then");
    }
    rig.receiver.FocusWindow();
    PumpMessagesFor(200);
}

} // namespace

int Run() {
    CheckSendInputRecords();
    CheckRegistration();

    Rig rig;
    if (!Check(rig.receiver.Exists(), "the receiver window opens"))
        return 1;
    if (!Check(rig.Register(), "the test registers F2"))
        return 1;
    rig.receiver.FocusWindow();
    PumpMessagesFor(200);

    CheckEditControl(rig);
    CheckHeldKey(rig);
    CheckWholeTransfer(rig);
    CheckAborts(rig);
    Check(rig.window.TransferMessagesShown == 0, "the receiver kept the focus throughout");
    CheckFocusRule(rig);
    rig.hotKey.Release();
    Check(rig.window.KeystrokesNotSentShown == 0, "every keystroke was taken");

    const int failures = FailureCount();
    std::printf(failures == 0 ? "PASSED\n" : "%d check(s) FAILED\n", failures);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}

} // namespace vorlath::wine_test

int main() {
    return vorlath::wine_test::Run();
}
