#pragma once

#include "arena/arena.h"
#include "document/format/arena_code.h"
#include "document/format/arena_record.h"
#include "gamelink/chat_transfer.h"
#include "support/recording_hooks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorlath::test {

// A timer on a clock of the test's own: time moves only when the test runs it,
// and a tick falls every interval after the timer was enabled, as a precise timer's would.
class FakeTimer : public TransferTimer {
  public:
    void SetInterval(std::uint32_t milliseconds) override {
        Interval = milliseconds;
        Due = Now + Interval;
    }
    void SetEnabled(bool enabled) override {
        if (enabled && !Enabled)
            Due = Now + Interval;
        Enabled = enabled;
    }

    // Moves the clock to time, firing every tick due on the way.
    void RunUntil(std::int64_t time) {
        while (Enabled && Interval > 0 && Due <= time) {
            Now = Due;
            Due += Interval;
            ++Ticks;
            OnTick();
        }
        if (time > Now)
            Now = time;
    }
    void RunTicks(int count) {
        for (int i = 0; i < count && Enabled; ++i)
            RunUntil(Due);
    }

    std::function<void()> OnTick = [] {};
    std::int64_t Now = 0;
    std::int64_t Due = 0;
    std::uint32_t Interval = 0;
    bool Enabled = false;
    int Ticks = 0;
};

// The main window as the transfer sees it: an arena with its record and styles.
class FakeTransferWindow : public TransferWindow {
  public:
    FakeTransferWindow() { arena.FillArena(Lava); }

    TransferContent EncodeArena() override {
        vorlath::EncodeArena(arena.Grid(), record.Code());
        return {record.Code().first(CodeLength), record.TerrainStyle(), record.PillarStyle()};
    }
    void SetImageVisible(bool visible) override { ImageVisible = visible; }
    void ShowKeystrokesNotSent() override {
        ++MessagesShown;
        OnMessage();
    }
    bool IsOwnWindow(platform::WindowId window) override { return window == OwnWindow; }
    void ShowTransferMessage(std::string_view text) override {
        TransferMessages.emplace_back(text);
        OnMessage();
    }
    void ShowProgress(std::string_view text) override { Progress = text; }

    RecordingHooks hooks;
    Arena arena{hooks};
    ArenaRecord record;
    bool ImageVisible = true;
    int MessagesShown = 0;
    // Called with each message, as the nested event loop of its box would run.
    std::function<void()> OnMessage = [] {};
    // The editor's own window, as the focus reports it.
    platform::WindowId OwnWindow = 1000;
    std::vector<std::string> TransferMessages;
    std::string Progress;
};

} // namespace vorlath::test
