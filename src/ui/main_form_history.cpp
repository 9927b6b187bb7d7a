// Undo and redo: the two Edit commands, their keys and enabled states, and the
// strokes on the arena image that make one step each.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"

#include <QAction>
#include <QMenu>

namespace vorlath {

namespace {
constexpr const char* HistoryDroppedText = "Undo history dropped: out of memory.";
} // namespace

void TMainForm::CreateHistoryCommands() {
    const auto item = [this](const char* name, const char* caption,
                             const QList<QKeySequence>& keys) {
        QAction* action = Menu_Edit->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setEnabled(false);
        return action;
    };
    Menu_Edit->addSeparator();
    Menu_Undo = item("Menu_Undo", "Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Menu_Redo =
        item("Menu_Redo", "Redo",
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(Menu_Undo, &QAction::triggered, this, &TMainForm::Menu_UndoClick);
    connect(Menu_Redo, &QAction::triggered, this, &TMainForm::Menu_RedoClick);
    MainImage->OnStrokeBegin = [this] { MainImageStrokeBegin(); };
    MainImage->OnStrokeEnd = [this] { MainImageStrokeEnd(); };

    History_.OnChanged = [this] {
        Menu_Undo->setEnabled(History_.CanUndo());
        Menu_Redo->setEnabled(History_.CanRedo());
    };
    // Told after the operation that found no memory has ended, not inside it.
    History_.OnDroppedForMemory = [this] {
        QMetaObject::invokeMethod(
            this, [this] { ShowMessage(QString::fromLatin1(HistoryDroppedText)); },
            Qt::QueuedConnection);
    };
}

void TMainForm::Menu_UndoClick() {
    RunHandler([this] {
        History_.Undo();
        ShowDocument();
    });
}

void TMainForm::Menu_RedoClick() {
    RunHandler([this] {
        History_.Redo();
        ShowDocument();
    });
}

void TMainForm::MainImageStrokeBegin() {
    RunHandler([this] {
        History_.BeginStroke();
        TellDocumentListeners(&DocumentListener::StrokeBegan);
    });
}

void TMainForm::MainImageStrokeEnd() {
    RunHandler([this] {
        Stamps_.SelectRelease();
        History_.EndStroke();
        TellDocumentListeners(&DocumentListener::StrokeEnded);
    });
}

} // namespace vorlath
