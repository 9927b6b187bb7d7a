#include "ui/arriving_files.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace vorlath {

namespace {

// Activation across programs takes a round trip through the window system;
// a window not active by then was refused the front, and asks for attention.
constexpr int FrontRefusedAfterMs = 500;

} // namespace

ArrivingFiles::ArrivingFiles(QWidget* window, std::function<void(const QString&)> load)
    : Window_(window), Load_(std::move(load)) {}

void ArrivingFiles::Arrive(const QString& path) {
    Waiting_.push_back(path);
    BringToFront();
    LoadWaitingLater();
}

void ArrivingFiles::LoadWaitingLater() {
    QMetaObject::invokeMethod(
        this, [this] { LoadWaiting(); }, Qt::QueuedConnection);
}

void ArrivingFiles::LoadWaiting() {
    // A load's refusal runs a message box's event loop, from which this may
    // be called again: the outer call goes on with the files that came meanwhile.
    if (Loading_)
        return;
    Loading_ = true;
    while (!Waiting_.empty() && Window_) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            WaitForModal(modal);
            break;
        }
        const QString path = std::move(Waiting_.front());
        Waiting_.pop_front();
        Load_(path);
    }
    Loading_ = false;
}

void ArrivingFiles::WaitForModal(QWidget* modal) {
    if (WatchedModal_ == modal)
        return;
    if (WatchedModal_)
        WatchedModal_->removeEventFilter(this);
    WatchedModal_ = modal;
    modal->installEventFilter(this);
    connect(modal, &QObject::destroyed, this, [this] { LoadWaitingLater(); });
}

bool ArrivingFiles::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WatchedModal_ && event->type() == QEvent::Hide) {
        WatchedModal_->removeEventFilter(this);
        WatchedModal_ = nullptr;
        LoadWaitingLater();
    }
    return false;
}

void ArrivingFiles::BringToFront() {
    if (!Window_)
        return;
    // An open dialog stays in front of the window it belongs to.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal ? modal->window() : Window_->window();
    if (Window_->isMinimized())
        Window_->setWindowState(Window_->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
    QTimer::singleShot(FrontRefusedAfterMs, front, [front] {
        if (!front->isActiveWindow())
            QApplication::alert(front);
    });
}

} // namespace vorlath
