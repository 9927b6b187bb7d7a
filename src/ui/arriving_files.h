#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>

namespace vorlath {

// Files that later starts of the program hand to the running editor. Each
// brings the window to the front and is loaded as a drop would be, in the
// order they came, once no dialog or message box is open.
class ArrivingFiles : public QObject {
  public:
    ArrivingFiles(QWidget* window, std::function<void(const QString& path)> load);

    // Takes a file in; runs no event loop, so it may be called from anywhere
    // on the GUI thread.
    void Arrive(const QString& path);

    // Files not yet loaded.
    std::size_t WaitingCount() const { return Waiting_.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LoadWaiting();
    void LoadWaitingLater();
    void WaitForModal(QWidget* modal);
    void BringToFront();

    QPointer<QWidget> Window_;
    std::function<void(const QString&)> Load_;
    std::deque<QString> Waiting_;
    bool Loading_ = false;
    QPointer<QWidget> WatchedModal_;
};

} // namespace vorlath
