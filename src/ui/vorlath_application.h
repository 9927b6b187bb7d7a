#pragma once

#include <QApplication>

namespace vorlath {

// The application object. Event handlers catch their own exceptions; notify is
// only the safety net for one that slips through some other way. Its message
// box waits for the event loop, as showing a modal box inside notify would run
// a nested loop in the middle of delivering an event.
class VorlathApplication : public QApplication {
  public:
    VorlathApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vorlath
