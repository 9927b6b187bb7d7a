// Starts the editor as main does, and once the main window has been
// painted prints the wall-clock times in nanoseconds of that moment and of
// entering main (to compare with the time the process was started; the rest is
// loading the libraries) and the peak memory, then ends. With a file name
// as argument it also saves a picture of the window there.
#include "gamelink/platform/system_game_keyboard.h"
#include "ui/Vorlath_Code.h"
#include "ui/arena_image.h"
#include "ui/vorlath_application.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

long long WallNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const long long MainEntered = WallNanoseconds();

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QString screenshot) : Screenshot_(std::move(screenshot)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Seen_) {
            Seen_ = true;
            auto* window = static_cast<QWidget*>(watched)->window();
            // After the paint has gone to the screen.
            QTimer::singleShot(0, this, [this, window] { Report(window); });
        }
        return false;
    }

  private:
    void Report(QWidget* window) {
        const long long shown = WallNanoseconds();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("shown_ns=%lld main_ns=%lld peak_kb=%ld\n", shown, MainEntered,
                    usage.ru_maxrss);
        if (!Screenshot_.isEmpty()) {
            const QRect frame = window->frameGeometry();
            window->screen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                .save(Screenshot_);
        }
        QCoreApplication::quit();
    }

    QString Screenshot_;
    bool Seen_ = false;
};

} // namespace

int main(int argc, char** argv) {
    vorlath::platform::PrepareGameKeyboardPlatform();
    vorlath::VorlathApplication application(argc, argv);
    vorlath::TMainForm form(vorlath::platform::CreateGameKeyboard());
    if (!form.StartedUp())
        return 1;
    FirstPaint probe(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    form.MainImage->installEventFilter(&probe);
    form.show();
    return vorlath::VorlathApplication::exec();
}
