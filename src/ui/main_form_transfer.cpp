// The transfer to the game: the F2 hot key, the pacing timer and the arena
// image hidden while the lines are typed, with the progress in its place.
#include "ui/Vorlath_Code.h"

#include "document/format/arena_code.h"
#include "document/recovery_keeper.h"
#include "ui/arena_image.h"
#include "ui/editor_texts.h"
#include "ui/form_controls.h"
#include "ui/recent_files.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace vorlath {

namespace {

// The pacing timer of the transfer. A precise timer keeps 133 ms per tick
// without drifting, so that a whole transfer takes 60 ticks' time.
class QtTransferTimer final : public TransferTimer {
  public:
    explicit QtTransferTimer(QTimer& timer) : Timer_(timer) {}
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
    QTimer& Timer_;
};

} // namespace

void TMainForm::CreateTransferControls() {
    Label_Progress = new QLabel(MainImage->parentWidget());
    Label_Progress->setObjectName("Label_Progress");
    Label_Progress->setGeometry(MainImage->geometry());
    Label_Progress->setAlignment(Qt::AlignCenter);
    Label_Progress->setFont(FormFont(16));
    Label_Progress->hide();

    Timer_MsgDelay = new QTimer(this);
    Timer_MsgDelay->setObjectName("Timer_MsgDelay");
    Timer_MsgDelay->setTimerType(Qt::PreciseTimer);
    connect(Timer_MsgDelay, &QTimer::timeout, this, &TMainForm::Timer_MsgDelayTimer);
    TransferTimer_ = std::make_unique<QtTransferTimer>(*Timer_MsgDelay);
    Transfer_ = std::make_unique<ChatTransfer>(static_cast<TransferWindow&>(*this), *TransferTimer_,
                                               *GameKeyboard_.Keyboard, *GameKeyboard_.Focus);
}

// F2 without modifiers, for the whole system. Without it the editor cannot do
// what it is for, so a failure ends the program once the user has read why.
bool TMainForm::RegisterHotKey() {
    const auto result = GameKeyboard_.HotKey->Register([this] { HotKeyPressed(); });
    if (result == platform::HotKeyResult::Registered)
        return true;
    std::fputs(HotKeyFailedReport(result).toLocal8Bit().constData(), stderr);
    QMessageBox::information(nullptr, QApplication::applicationName(), HotKeyFailedText);
    return false;
}

void TMainForm::HotKeyPressed() {
    RunHandler([this] { Transfer_->HotKeyPressed(); });
}

void TMainForm::Timer_MsgDelayTimer() {
    RunHandler([this] { Transfer_->Timer_MsgDelayTimer(); });
}

void TMainForm::FormDestroy() {
    // Every end of the program that closes the window comes here: the unsaved
    // work is on disk before the process goes.
    if (Keeper_)
        Keeper_->Flush();
    recent_files::WaitForWrites();
    Timer_MsgDelay->stop();
    GameKeyboard_.HotKey->Release();
}

TransferContent TMainForm::EncodeArena() {
    TransferCode_ = Editor_.TransferCode();
    return {TransferCode_, Editor_.Doc().TerrainStyle(), Editor_.Doc().PillarStyle()};
}

void TMainForm::SetImageVisible(bool visible) {
    MainImage->setVisible(visible);
    Label_Progress->setVisible(!visible);
}

void TMainForm::ShowProgress(TransferProgress progress) {
    Label_Progress->setText(ProgressText(progress));
}

// Only windows that exist on the screen: asking another for its id would create it.
bool TMainForm::IsOwnWindow(platform::WindowId window) {
    for (QWindow* own : QGuiApplication::allWindows())
        if (own->handle() && static_cast<platform::WindowId>(own->winId()) == window)
            return true;
    return false;
}

void TMainForm::ShowTransferMessage(TransferMessage message) {
    ShowMessage(TransferMessageText(message));
}

} // namespace vorlath
