#pragma once

#include "gamelink/platform/game_keyboard.h"
#include "gamelink/platform/system_game_keyboard.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorlath::platform {

// A hot key that a test presses by hand. Register reports what the test chose.
class FakeHotKey : public GlobalHotKey {
  public:
    HotKeyResult Register(std::function<void()> onPress) override {
        if (Outcome == HotKeyResult::Registered)
            OnPress_ = std::move(onPress);
        return Outcome;
    }
    void Release() override { OnPress_ = nullptr; }

    // One press of F2; nothing happens while F2 is not registered.
    void Press() {
        if (OnPress_)
            OnPress_();
    }

    HotKeyResult Outcome = HotKeyResult::Registered;

  private:
    std::function<void()> OnPress_;
};

// Records every keystroke it is given, stamped with the time the test set.
// Can be told to refuse from a given call on, as a platform without injection would.
class RecordingKeyboard : public KeystrokeInjector {
  public:
    struct Keystroke {
        enum Kind { Enter, Text } kind;
        std::string text;
        std::int64_t time = 0;
        bool operator==(const Keystroke&) const = default;
    };

    bool PressEnter() override {
        if (Refuses())
            return false;
        Keystrokes.push_back({Keystroke::Enter, {}, Now});
        return true;
    }
    bool TypeText(std::string_view text) override {
        if (Refuses())
            return false;
        Keystrokes.push_back({Keystroke::Text, std::string(text), Now});
        return true;
    }

    // What the focused window would show: each Enter ends a line.
    std::string Typed() const {
        std::string typed;
        for (const auto& keystroke : Keystrokes)
            typed += keystroke.kind == Keystroke::Enter ? std::string("\n") : keystroke.text;
        return typed;
    }

    std::vector<Keystroke> Keystrokes;
    std::int64_t Now = 0;
    // Calls accepted before the keyboard starts refusing; negative: never refuses.
    int AcceptedCalls = -1;
    int Refusals = 0;

  private:
    bool Refuses() {
        if (AcceptedCalls < 0)
            return false;
        if (Calls_++ < AcceptedCalls)
            return false;
        ++Refusals;
        return true;
    }
    int Calls_ = 0;
};

// The focus and the pointer where the test puts them; until then a game
// window has the focus.
class FakeWindowFocus : public WindowFocus {
  public:
    // Beyond any id a window of the editor's gets, on any platform.
    static constexpr WindowId GameWindow = WindowId{0x6a3e} << 32;

    KeyboardFocus Focus() override { return Current; }
    WindowId TopLevelUnderPointer() override { return UnderPointer; }
    bool WindowExists(WindowId window) override {
        return window != NoWindow &&
               std::find(Closed.begin(), Closed.end(), window) == Closed.end();
    }

    void HoldStill() override {
        ++Holds;
        Held = true;
    }
    void LetGo() override { Held = false; }

    void FocusWindow(WindowId window) { Current = {KeyboardFocus::Window, window}; }

    KeyboardFocus Current{KeyboardFocus::Window, GameWindow};
    WindowId UnderPointer = NoWindow;
    std::vector<WindowId> Closed;
    bool Held = false;
    int Holds = 0;
};

inline RecordingKeyboard::Keystroke Enter(std::int64_t time = 0) {
    return {RecordingKeyboard::Keystroke::Enter, {}, time};
}
inline RecordingKeyboard::Keystroke Typed(std::string text, std::int64_t time = 0) {
    return {RecordingKeyboard::Keystroke::Text, std::move(text), time};
}

// A hot key that registers, a keyboard that records and a game window with
// the focus, in place of the system's.
inline GameKeyboard FakeGameKeyboard() {
    return {std::make_unique<FakeHotKey>(), std::make_unique<RecordingKeyboard>(),
            std::make_unique<FakeWindowFocus>()};
}

} // namespace vorlath::platform
