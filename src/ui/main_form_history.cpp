// Undo and redo: the two Edit commands, their keys and enabled states, and the
// strokes on the arena image that make one step each; and what the editor
// reports after each operation, shown on the controls.
#include "ui/Vorlath_Code.h"

#include "arena/view/arena_drawing.h"
#include "ui/arena_image.h"
#include "ui/editor_texts.h"

#include <QAction>
#include <QMenu>

namespace vorlath {

void TMainForm::CreateHistoryCommands() {
    const auto item = [this](const char* name, const QString& caption,
                             const QList<QKeySequence>& keys) {
        QAction* action = Menu_Edit->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setEnabled(false);
        return action;
    };
    Menu_Edit->addSeparator();
    Menu_Undo = item("Menu_Undo", UndoCaption, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    Menu_Redo =
        item("Menu_Redo", RedoCaption,
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(Menu_Undo, &QAction::triggered, this, &TMainForm::Menu_UndoClick);
    connect(Menu_Redo, &QAction::triggered, this, &TMainForm::Menu_RedoClick);
    MainImage->OnStrokeBegin = [this] { MainImageStrokeBegin(); };
    MainImage->OnStrokeEnd = [this] { MainImageStrokeEnd(); };
}

void TMainForm::EditorChanged(const EditorReport& report) {
    if (!report.Cells.Empty()) {
        MainImage->CellsChanged(ChangedPixels(Geometry_, report.Cells));
        ShowWarnings(report);
    }
    if (report.Events.FieldsChanged)
        ShowDocument();
    if (report.DocumentEdited)
        ShowDocumentStatus(report.Status);
    if (report.Events.SelectedTypeChanged)
        ShowSelectedType();
    Menu_Undo->setEnabled(report.CanUndo);
    Menu_Redo->setEnabled(report.CanRedo);
    // Shown once the operation that found no memory has ended, not inside it.
    if (report.Events.HistoryDropped)
        QMetaObject::invokeMethod(
            this, [this] { ShowMessage(HistoryDroppedText); }, Qt::QueuedConnection);
}

void TMainForm::Menu_UndoClick() {
    RunHandler([this] { Editor_.Undo(); });
}

void TMainForm::Menu_RedoClick() {
    RunHandler([this] { Editor_.Redo(); });
}

void TMainForm::MainImageStrokeBegin() {
    RunHandler([this] {
        StrokeOpen_ = true;
        Editor_.BeginStroke();
    });
}

void TMainForm::MainImageStrokeEnd() {
    RunHandler([this] {
        StrokeOpen_ = false;
        Stamps_.SelectRelease();
        Editor_.Release();
        ShowPointerOverlay();
    });
}

} // namespace vorlath
