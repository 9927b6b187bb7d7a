// Runs the chat transfer on the system's hot key and keystrokes, for an arena
// record read from a file: the end-to-end tests use it to press F2 against a
// receiver window, and it reports how long each transfer took.

#include "gamelink/chat_transfer.h"
#include "gamelink/platform/system_game_keyboard.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace vorlath;
using Clock = std::chrono::steady_clock;

class DriverTimer : public TransferTimer {
  public:
    explicit DriverTimer(std::function<void()> onTick) {
        Timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Timer_, &QTimer::timeout, std::move(onTick));
    }
    void SetInterval(std::uint32_t milliseconds) override {
        Timer_.setInterval(static_cast<int>(milliseconds));
    }
    void SetEnabled(bool enabled) override {
        if (enabled)
            Timer_.start();
        else
            Timer_.stop();
    }

  private:
    QTimer Timer_;
};

class DriverWindow : public TransferWindow {
  public:
    explicit DriverWindow(const QByteArray& record) : Record_(record) {}
    TransferContent EncodeArena() override {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(Record_.constData());
        return {std::span<const std::uint8_t>(bytes + 12, 2113), ReadInt(4), ReadInt(8)};
    }
    void SetImageVisible(bool visible) override {
        std::printf("image %s\n", visible ? "shown" : "hidden");
        std::fflush(stdout);
    }
    void ShowKeystrokesNotSent() override {
        std::printf("%s\n", KeystrokesNotSentMessage.data());
        std::fflush(stdout);
    }

  private:
    std::int32_t ReadInt(int offset) const {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(Record_[offset + i]);
        return static_cast<std::int32_t>(value);
    }
    QByteArray Record_;
};

// Notes when each transfer started and when its last keystroke went out.
class TimedKeyboard : public platform::KeystrokeInjector {
  public:
    explicit TimedKeyboard(platform::KeystrokeInjector& inner) : Inner_(inner) {}
    bool PressKey(std::uint16_t key, bool extended) override {
        const bool sent = Inner_.PressKey(key, extended);
        Last_ = Clock::now();
        return sent;
    }
    bool TypeText(std::string_view text) override {
        const auto before = Clock::now();
        const bool sent = Inner_.TypeText(text);
        const auto spent = std::chrono::duration<double, std::milli>(Clock::now() - before);
        if (text.size() == 127) {
            ++FullLines_;
            FullLineTotal_ += spent.count();
            FullLineMax_ = std::max(FullLineMax_, spent.count());
        }
        Last_ = Clock::now();
        return sent;
    }
    void Report(Clock::time_point start) {
        const auto total = std::chrono::duration<double, std::milli>(Last_ - start).count();
        std::printf("transfer %.1f ms (ideal %d ms, %+.2f%%); %d lines of 127 characters typed "
                    "in %.2f ms on average, %.2f ms at most\n",
                    total, 60 * 133, 100.0 * (total - 60 * 133) / (60 * 133), FullLines_,
                    FullLines_ ? FullLineTotal_ / FullLines_ : 0.0, FullLineMax_);
        std::fflush(stdout);
        FullLines_ = 0;
        FullLineTotal_ = FullLineMax_ = 0;
    }

  private:
    platform::KeystrokeInjector& Inner_;
    Clock::time_point Last_;
    int FullLines_ = 0;
    double FullLineTotal_ = 0;
    double FullLineMax_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    platform::PrepareGameKeyboardPlatform();
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: transfer_driver ARENA.vrl\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly) || file.size() != 2964) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    DriverWindow window(file.readAll());

    platform::GameKeyboard system = platform::CreateGameKeyboard();
    TimedKeyboard keyboard(*system.Keyboard);
    ChatTransfer* transferPointer = nullptr;
    Clock::time_point start;
    DriverTimer timer([&] {
        transferPointer->Timer_MsgDelayTimer();
        if (!transferPointer->TransferRunning()) {
            std::printf("transfer ended\n");
            keyboard.Report(start);
        }
    });
    ChatTransfer transfer(window, timer, keyboard);
    transferPointer = &transfer;

    const auto result = system.HotKey->Register([&] {
        const bool starting = !transfer.TransferRunning();
        if (starting)
            start = Clock::now();
        std::printf("F2\n");
        transfer.HotKeyPressed();
        if (!starting)
            std::printf("transfer aborted\n");
        std::fflush(stdout);
    });
    if (result != platform::HotKeyResult::Registered) {
        std::printf("Hot key (F2) registry failed!\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
