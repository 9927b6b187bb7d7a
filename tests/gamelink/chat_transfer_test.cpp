#include "gamelink/chat_transfer.h"
#include "gamelink/platform/fake/fake_game_keyboard.h"
#include "support/fake_transfer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlath {
namespace {

using platform::Enter;
using platform::RecordingKeyboard;
using platform::Typed;
using Keystrokes = std::vector<RecordingKeyboard::Keystroke>;

constexpr std::int64_t Tick = ChatTransfer::MsgDelayInterval;

class ChatTransferTest : public ::testing::Test {
  protected:
    ChatTransferTest() {
        timer.OnTick = [this] {
            keyboard.Now = timer.Now;
            transfer.Timer_MsgDelayTimer();
        };
    }

    void PressF2() {
        keyboard.Now = timer.Now;
        transfer.HotKeyPressed();
    }
    void RunToEnd() { timer.RunUntil(timer.Now + 100 * Tick); }

    // The transfer is over and has given everything back.
    void ExpectIdle() {
        EXPECT_FALSE(transfer.TransferRunning());
        EXPECT_FALSE(timer.Enabled);
        EXPECT_TRUE(window.ImageVisible);
    }

    // The lines that a transfer of the window's arena as it now stands types.
    std::vector<std::string> ExpectedLines() {
        ChatLines lines;
        const TransferContent content = window.EncodeArena();
        BuildChatLines(lines, content.Code, content.TerrainStyle, content.PillarStyle);
        return {lines.Slots.begin(), lines.Slots.begin() + lines.LineCount};
    }

    static std::vector<std::string> TypedTexts(const Keystrokes& keystrokes) {
        std::vector<std::string> texts;
        for (const auto& keystroke : keystrokes)
            if (keystroke.kind == RecordingKeyboard::Keystroke::Text)
                texts.push_back(keystroke.text);
        return texts;
    }

    test::FakeTransferWindow window;
    test::FakeTimer timer;
    RecordingKeyboard keyboard;
    ChatTransfer transfer{window, timer, keyboard};
};

// A few cells of every type, so that the code is not all spaces.
void PaintSample(Arena& arena, int shift) {
    for (int column = 0; column < GridSize; ++column)
        arena.SetCell(column, (column * 3 + shift) % GridSize,
                      static_cast<CellType>((column + shift) % TerrainTypeCount));
}

TEST_F(ChatTransferTest, CompleteTransferTypesTwentyLinesOnTheTickTimeline) {
    PaintSample(window.arena, 0);
    window.record.SetTerrainStyle(2);
    window.record.SetPillarStyle(3);
    const auto lines = ExpectedLines();
    ASSERT_EQ(lines.size(), 20u);
    ASSERT_EQ(lines[1], "-#VRreset23");

    PressF2();
    EXPECT_TRUE(transfer.TransferRunning());
    EXPECT_FALSE(window.ImageVisible);
    EXPECT_TRUE(timer.Enabled);
    EXPECT_EQ(timer.Interval, 133u);
    EXPECT_TRUE(keyboard.Keystrokes.empty()) << "F2 itself types nothing";

    timer.RunTicks(59);
    EXPECT_TRUE(transfer.TransferRunning());
    EXPECT_FALSE(window.ImageVisible);
    timer.RunTicks(1);
    ExpectIdle();
    EXPECT_EQ(timer.Ticks, 60);

    // Line n is opened by tick 3n + 1, typed by tick 3n + 2 and sent by tick 3n + 3.
    Keystrokes expected;
    for (int n = 0; n < 20; ++n) {
        expected.push_back(Enter((3 * n + 1) * Tick));
        expected.push_back(Typed(lines[n], (3 * n + 2) * Tick));
        expected.push_back(Enter((3 * n + 3) * Tick));
    }
    EXPECT_EQ(keyboard.Keystrokes, expected);

    int enters = 0;
    std::size_t characters = 0;
    for (const auto& keystroke : keyboard.Keystrokes) {
        enters += keystroke.kind == RecordingKeyboard::Keystroke::Enter;
        characters += keystroke.text.size();
    }
    EXPECT_EQ(enters, 40);
    EXPECT_EQ(characters, 2207u);

    RunToEnd();
    EXPECT_EQ(keyboard.Keystrokes.size(), 60u) << "no tick after the end";
}

TEST_F(ChatTransferTest, AbortClosesThePointReachedAndTypesTheBannerOnItsOwnLine) {
    const std::string banner(AbortBanner);
    const struct {
        int ticksBeforeAbort;
        ChatTransfer::Step step;
        Keystrokes abort; // all at the moment of the second F2
    } cases[] = {
        {0, ChatTransfer::OpenChat, {Enter(), Typed(banner), Enter()}},
        {1, ChatTransfer::TypeLine, {Typed(banner), Enter()}},
        {2, ChatTransfer::SendLine, {Enter(), Enter(), Typed(banner), Enter()}},
        {3 * 7, ChatTransfer::OpenChat, {Enter(), Typed(banner), Enter()}},
        {3 * 7 + 1, ChatTransfer::TypeLine, {Typed(banner), Enter()}},
        {3 * 19 + 2, ChatTransfer::SendLine, {Enter(), Enter(), Typed(banner), Enter()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticksBeforeAbort);
        keyboard.Keystrokes.clear();
        PressF2();
        timer.RunTicks(c.ticksBeforeAbort);
        timer.RunUntil(timer.Now + Tick / 2);
        ASSERT_EQ(transfer.TransferStep(), c.step);
        const int nextLine = transfer.Lines().NextLine;
        const auto typedBefore = keyboard.Keystrokes.size();

        PressF2();
        ExpectIdle();
        Keystrokes abort(keyboard.Keystrokes.begin() + typedBefore, keyboard.Keystrokes.end());
        Keystrokes expected = c.abort;
        for (auto& keystroke : expected)
            keystroke.time = timer.Now;
        EXPECT_EQ(abort, expected);
        EXPECT_EQ(transfer.Lines().NextLine, nextLine);
        EXPECT_EQ(transfer.TransferStep(), c.step);

        RunToEnd();
        EXPECT_EQ(keyboard.Keystrokes.size(), typedBefore + c.abort.size()) << "no tick after";
    }
    EXPECT_EQ(window.MessagesShown, 0);
}

// Edits during a transfer change nothing in it; the next F2, after an end or an
// abort, starts from line 0 with the grid and styles of that moment.
TEST_F(ChatTransferTest, EveryStartTakesTheArenaOfThatMoment) {
    for (const bool abortFirst : {false, true}) {
        SCOPED_TRACE(abortFirst);
        PaintSample(window.arena, abortFirst ? 1 : 0);
        window.record.SetTerrainStyle(1);
        window.record.SetPillarStyle(1);
        const auto first = ExpectedLines();
        keyboard.Keystrokes.clear();

        PressF2();
        timer.RunTicks(5);
        PaintSample(window.arena, 5);
        window.record.SetTerrainStyle(4);
        window.record.SetPillarStyle(2);
        window.record.Code()[0] = 'x';
        const auto second = ExpectedLines();
        ASSERT_NE(first, second);
        if (abortFirst) {
            PressF2();
            EXPECT_EQ(TypedTexts(keyboard.Keystrokes),
                      (std::vector<std::string>{first[0], first[1], std::string(AbortBanner)}));
        } else {
            RunToEnd();
            EXPECT_EQ(TypedTexts(keyboard.Keystrokes), first);
        }
        ExpectIdle();

        keyboard.Keystrokes.clear();
        PressF2();
        EXPECT_EQ(transfer.Lines().NextLine, 0);
        RunToEnd();
        ExpectIdle();
        EXPECT_EQ(TypedTexts(keyboard.Keystrokes), second);
        EXPECT_EQ(second[1], "-#VRreset42");
    }
}

// Keystrokes the platform refuses end the transfer as an abort would, with no
// further typing, and the user is told.
TEST_F(ChatTransferTest, RefusedKeystrokesEndTheTransferAndAreReported) {
    const struct {
        const char* name;
        int accepted;      // keyboard calls that succeed
        int ticksBeforeF2; // -1: no second F2
        std::size_t typed; // keystrokes that reached the window
    } cases[] = {
        {"first Enter", 0, -1, 0},      {"a line's text", 4, -1, 4},
        {"the last Enter", 59, -1, 59}, {"the abort's first Enter", 2, 2, 2},
        {"the abort banner", 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeTransferWindow window;
        test::FakeTimer timer;
        RecordingKeyboard keyboard;
        ChatTransfer transfer{window, timer, keyboard};
        timer.OnTick = [&] { transfer.Timer_MsgDelayTimer(); };
        bool idleWhenTold = false;
        window.OnMessage = [&] {
            idleWhenTold = !transfer.TransferRunning() && !timer.Enabled && window.ImageVisible;
        };
        keyboard.AcceptedCalls = c.accepted;

        transfer.HotKeyPressed();
        if (c.ticksBeforeF2 >= 0) {
            timer.RunTicks(c.ticksBeforeF2);
            transfer.HotKeyPressed();
        }
        timer.RunUntil(100 * Tick);
        EXPECT_EQ(keyboard.Keystrokes.size(), c.typed);
        EXPECT_EQ(keyboard.Refusals, 1) << "nothing tried after the refusal";
        EXPECT_EQ(window.MessagesShown, 1);
        EXPECT_TRUE(idleWhenTold);
        EXPECT_FALSE(transfer.TransferRunning());

        // The next F2 starts a whole new transfer.
        keyboard.AcceptedCalls = -1;
        keyboard.Keystrokes.clear();
        transfer.HotKeyPressed();
        timer.RunUntil(timer.Now + 100 * Tick);
        EXPECT_EQ(keyboard.Keystrokes.size(), 60u);
        EXPECT_EQ(keyboard.Keystrokes[1].text, StartBanner);
    }
}

// The message box runs a nested event loop in which F2 may start a new
// transfer; the failed one must not touch it afterwards.
TEST_F(ChatTransferTest, TransferStartedWhileTheFailureIsShownRunsUndisturbed) {
    keyboard.AcceptedCalls = 4;
    bool restarted = false;
    window.OnMessage = [&] {
        if (restarted)
            return;
        restarted = true;
        keyboard.AcceptedCalls = -1;
        PressF2();
    };
    PressF2();
    timer.RunTicks(5);
    ASSERT_TRUE(restarted);
    EXPECT_TRUE(transfer.TransferRunning());
    EXPECT_EQ(transfer.TransferStep(), ChatTransfer::OpenChat);
    EXPECT_EQ(transfer.Lines().NextLine, 0);
    EXPECT_FALSE(window.ImageVisible);
    RunToEnd();
    ExpectIdle();
    EXPECT_EQ(keyboard.Keystrokes.size(), 4u + 60u);
}

// F2 while the editor is the active window would type into its own controls.
TEST_F(ChatTransferTest, F2InTheEditorItselfTypesNothing) {
    PaintSample(window.arena, 2);
    const auto codeBefore = window.record.Code()[0];
    keyboard.Focus = window.OwnWindow;
    PressF2();
    RunToEnd();
    EXPECT_TRUE(keyboard.Keystrokes.empty());
    ExpectIdle();
    EXPECT_EQ(window.record.Code()[0], codeBefore) << "the arena is not even encoded";
    EXPECT_EQ(window.TransferMessages,
              std::vector<std::string>{std::string(MakeGameActiveMessage)});

    keyboard.Focus = 7;
    PressF2();
    RunToEnd();
    EXPECT_EQ(keyboard.Keystrokes.size(), 60u) << "with the game active it types";
}

// Checked before every step: once another window has the focus the transfer
// stops, with nothing more typed (no abort banner either). Where the focus
// cannot be told, the transfer goes on.
TEST_F(ChatTransferTest, FocusTakenByAnotherWindowStopsTheTransferAtOnce) {
    constexpr platform::WindowId Game = 7;
    constexpr platform::WindowId Other = 8;
    const struct {
        const char* name;
        platform::WindowId atStart;
        int ticksBeforeChange;
        platform::WindowId changedTo;
        bool abortAfterChange;
        std::size_t typed; // keystrokes in all
        bool stopped;
    } cases[] = {
        {"after line 5", Game, 15, Other, false, 15, true},
        {"in the middle of a line", Game, 16, Other, false, 16, true},
        {"to the editor", Game, 15, 1000, false, 15, true},
        {"then F2", Game, 4, Other, true, 4, true},
        {"to none", Game, 15, platform::NoWindow, false, 60, false},
        {"unknown at F2", platform::NoWindow, 15, Other, false, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.Keystrokes.clear();
        window.TransferMessages.clear();
        keyboard.Focus = c.atStart;
        PressF2();
        timer.RunTicks(c.ticksBeforeChange);
        keyboard.Focus = c.changedTo;
        if (c.abortAfterChange)
            PressF2();
        RunToEnd();
        ExpectIdle();
        EXPECT_EQ(keyboard.Keystrokes.size(), c.typed);
        EXPECT_EQ(window.TransferMessages,
                  c.stopped ? std::vector<std::string>{std::string(FocusLostMessage)}
                            : std::vector<std::string>{});
    }
}

TEST_F(ChatTransferTest, ProgressCountsTheLinesBegun) {
    EXPECT_EQ(ProgressText(3, 20), "Typing line 3 of 20 \xe2\x80\x93 press F2 to abort");
    const struct {
        int ticks;
        int line;
    } cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {31, 11}, {58, 20}, {59, 20}};
    PressF2();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        timer.RunTicks(c.ticks - timer.Ticks);
        EXPECT_FALSE(window.ImageVisible);
        EXPECT_EQ(window.Progress, ProgressText(c.line, 20));
    }
    RunToEnd();
    ExpectIdle();
}

} // namespace
} // namespace vorlath
