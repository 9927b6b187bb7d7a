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
    platform::FakeWindowFocus focus;
    ChatTransfer transfer{window, timer, keyboard, focus};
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
        platform::FakeWindowFocus focus;
        ChatTransfer transfer{window, timer, keyboard, focus};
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

// Where the keystrokes go, as the platform would report it.
struct Scene {
    platform::KeyboardFocus focus;
    platform::WindowId pointer = platform::NoWindow; // top-level window under the pointer
    bool gameClosed = false;
};

constexpr platform::WindowId Game = platform::FakeWindowFocus::GameWindow;
constexpr platform::WindowId Other = 8;
constexpr platform::WindowId Editor = 1000; // the editor's own window
constexpr platform::KeyboardFocus NoFocus{platform::KeyboardFocus::None};
constexpr platform::KeyboardFocus PointerRoot{platform::KeyboardFocus::PointerRoot};
constexpr platform::KeyboardFocus FocusIn(platform::WindowId window) {
    return {platform::KeyboardFocus::Window, window};
}

void Show(platform::FakeWindowFocus& focus, const Scene& scene) {
    focus.Current = scene.focus;
    focus.UnderPointer = scene.pointer;
    focus.Closed.clear();
    if (scene.gameClosed)
        focus.Closed.push_back(Game);
}

// F2 types only when it finds a game window: the one holding the focus, or
// with the focus following the pointer, the one under the pointer. The editor
// itself, the bare desktop or no focus at all would leave the lines to chance.
TEST_F(ChatTransferTest, F2TypesOnlyWhenItFindsTheGameWindow) {
    ASSERT_EQ(window.OwnWindow, Editor);
    const struct {
        const char* name;
        Scene atF2;
        bool types;
    } cases[] = {
        {"a game window focused", {FocusIn(Game)}, true},
        {"the editor focused", {FocusIn(Editor), Game}, false},
        {"no focus", {NoFocus, Game}, false},
        {"focus following the pointer, on a game window", {PointerRoot, Game}, true},
        {"focus following the pointer, on the editor", {PointerRoot, Editor}, false},
        {"focus following the pointer, on the desktop", {PointerRoot, platform::NoWindow}, false},
    };
    PaintSample(window.arena, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.Keystrokes.clear();
        window.TransferMessages.clear();
        window.record.Code()[0] = 'x';
        Show(focus, c.atF2);
        PressF2();
        RunToEnd();
        ExpectIdle();
        EXPECT_EQ(keyboard.Keystrokes.size(), c.types ? 60u : 0u);
        EXPECT_EQ(window.TransferMessages,
                  c.types ? std::vector<TransferMessage>{}
                          : std::vector<TransferMessage>{TransferMessage::MakeGameActive});
        EXPECT_EQ(window.record.Code()[0] == 'x', !c.types)
            << "the arena is encoded only to type it";
    }
}

// Checked before every step, the abort included: once the keystrokes would
// reach anything but the game window, the transfer stops with nothing more
// typed (no abort banner either) and says why.
TEST_F(ChatTransferTest, TheTransferStopsOnceTheKeystrokesWouldMissTheGameWindow) {
    const Scene focused{FocusIn(Game), Other};
    const Scene pointed{PointerRoot, Game};
    const struct {
        const char* name;
        Scene atF2;
        int ticksBeforeChange;
        Scene changed;
        bool abortAfterChange;
        std::size_t typed; // keystrokes in all
    } cases[] = {
        {"focus kept", focused, 15, focused, false, 60},
        {"another window after line 5", focused, 15, {FocusIn(Other), Other}, false, 15},
        {"another window in the middle of a line", focused, 16, {FocusIn(Other)}, false, 16},
        {"the editor", focused, 15, {FocusIn(Editor)}, false, 15},
        {"another window, then F2", focused, 4, {FocusIn(Other)}, true, 4},
        {"no focus", focused, 15, {NoFocus, Game}, false, 15},
        {"no focus, then F2", focused, 4, {NoFocus, Game}, true, 4},
        {"game closed, the focus back to the pointer",
         focused,
         15,
         {PointerRoot, Other, true},
         false,
         15},
        {"focus to the pointer, resting on the game", focused, 15, {PointerRoot, Game}, false, 15},
        {"game closed, still reported focused",
         focused,
         15,
         {FocusIn(Game), Game, true},
         false,
         15},
        {"pointer kept", pointed, 15, pointed, false, 60},
        {"pointer to another window", pointed, 15, {PointerRoot, Other}, false, 15},
        {"pointer to another window, then F2", pointed, 4, {PointerRoot, Other}, true, 4},
        {"pointer to the desktop", pointed, 16, {PointerRoot, platform::NoWindow}, false, 16},
        {"the game window takes the focus", pointed, 15, {FocusIn(Game), Game}, false, 15},
        {"another window takes the focus", pointed, 15, {FocusIn(Other), Game}, false, 15},
        {"no focus under the pointer", pointed, 15, {NoFocus, Game}, false, 15},
        {"game closed under the pointer", pointed, 15, {PointerRoot, Game, true}, false, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard.Keystrokes.clear();
        window.TransferMessages.clear();
        Show(focus, c.atF2);
        PressF2();
        ASSERT_TRUE(transfer.TransferRunning());
        timer.RunTicks(c.ticksBeforeChange);
        Show(focus, c.changed);
        if (c.abortAfterChange)
            PressF2();
        RunToEnd();
        ExpectIdle();
        EXPECT_EQ(keyboard.Keystrokes.size(), c.typed);
        EXPECT_EQ(window.TransferMessages,
                  c.typed == 60 ? std::vector<TransferMessage>{}
                                : std::vector<TransferMessage>{TransferMessage::FocusLost});
    }
}

// Notes each keystroke typed while other programs could still move the focus.
class HoldCheckingKeyboard : public RecordingKeyboard {
  public:
    explicit HoldCheckingKeyboard(const platform::FakeWindowFocus& focus) : Focus_(focus) {}
    bool PressEnter() override {
        LooseKeystrokes += !Focus_.Held;
        return RecordingKeyboard::PressEnter();
    }
    bool TypeText(std::string_view text) override {
        LooseKeystrokes += !Focus_.Held;
        return RecordingKeyboard::TypeText(text);
    }
    int LooseKeystrokes = 0;

  private:
    const platform::FakeWindowFocus& Focus_;
};

// What was found before a step must still hold when its keystrokes arrive, so
// other programs are held still from the look at the focus to the step's last
// keystroke; never between steps, nor while a message waits for the user.
TEST(ChatTransferHoldTest, OtherProgramsAreHeldStillForEachStepOnly) {
    const struct {
        const char* name;
        int ticksBeforeF2;     // -1: no second F2
        int ticksBeforeChange; // -1: the focus stays
        int acceptedCalls;     // -1: every keystroke taken
        std::size_t typed;
    } cases[] = {
        {"a whole transfer", -1, -1, -1, 60},  {"an abort", 8, -1, -1, 8 + 4},
        {"the focus lost", -1, 10, -1, 10},    {"the focus lost, then F2", 5, 5, -1, 5},
        {"a refused keystroke", -1, -1, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeTransferWindow window;
        test::FakeTimer timer;
        platform::FakeWindowFocus focus;
        HoldCheckingKeyboard keyboard(focus);
        ChatTransfer transfer{window, timer, keyboard, focus};
        keyboard.AcceptedCalls = c.acceptedCalls;
        int heldAfterStep = 0;
        int heldAtMessage = 0;
        timer.OnTick = [&] {
            transfer.Timer_MsgDelayTimer();
            heldAfterStep += focus.Held;
        };
        window.OnMessage = [&] { heldAtMessage += focus.Held; };

        transfer.HotKeyPressed();
        EXPECT_FALSE(focus.Held) << "F2 itself types nothing";
        for (int tick = 0; tick < 100 && transfer.TransferRunning(); ++tick) {
            if (tick == c.ticksBeforeChange)
                focus.FocusWindow(Other);
            if (tick == c.ticksBeforeF2) {
                transfer.HotKeyPressed();
                heldAfterStep += focus.Held;
            }
            timer.RunTicks(1);
        }
        EXPECT_EQ(keyboard.Keystrokes.size(), c.typed);
        EXPECT_EQ(keyboard.LooseKeystrokes, 0);
        EXPECT_GE(focus.Holds, 1);
        EXPECT_EQ(heldAfterStep, 0);
        EXPECT_EQ(heldAtMessage, 0);
        EXPECT_FALSE(focus.Held);
    }
}

TEST_F(ChatTransferTest, ProgressCountsTheLinesBegun) {
    const struct {
        int ticks;
        int line;
    } cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {31, 11}, {58, 20}, {59, 20}};
    PressF2();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticks);
        timer.RunTicks(c.ticks - timer.Ticks);
        EXPECT_FALSE(window.ImageVisible);
        EXPECT_EQ(window.Progress, (TransferProgress{c.line, 20}));
    }
    RunToEnd();
    ExpectIdle();
}

} // namespace
} // namespace vorlath
