#pragma once

#include <QObject>

class QSocketNotifier;

namespace vorlath {

// The one way the program ends other than by closing its window: every event
// loop is left (the main one and those of open message boxes and dialogs), so
// that main returns and the main window is destroyed as after a close. Both
// roads meet in TMainForm::FormDestroy, which gives the hot key back (and the
// keyboard's destruction the borrowed keys); whatever else has to happen on
// the way out belongs there, so that both run it.
void QuitCleanly();

// SIGTERM, SIGINT and SIGHUP (the terminal closed) end the program through
// QuitCleanly. The handler only writes a byte into a pipe; the event loop
// reads it, so the program's own code runs again only from the loop. A second
// signal of the same kind ends the program at once, should it hang on the way.
// One object at a time; it puts the previous handlers back when destroyed.
// (Windows asks a window program to end through its window: nothing to do.)
class QuitOnSignals : public QObject {
  public:
    QuitOnSignals();
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

  private:
    void SignalArrived();

    QSocketNotifier* Notifier_ = nullptr;
};

} // namespace vorlath
