// The document commands (New, Load, Save, Save As), the style lists and the
// description, and how the document shows on the controls.
#include "ui/Vorlath_Code.h"

#include "document/arena_file.h"
#include "ui/caption_label.h"
#include "ui/description_memo.h"
#include "ui/editor_texts.h"
#include "ui/file_dialogs.h"
#include "ui/file_drop.h"
#include "ui/message_boxes.h"
#include "ui/window_title.h"

#include <QComboBox>
#include <QDropEvent>
#include <QSignalBlocker>

namespace vorlath {

namespace {

// Selects an item without running the list's change handler; an index the
// list lacks leaves no item selected.
void SelectItem(QComboBox* list, int index) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

void TMainForm::Menu_NewClick() {
    RunHandler([this] {
        TakeKeyboardFromMemo();
        Editor_.New();
    });
}

void TMainForm::LoadAction() {
    RunHandler([this] {
        const auto path =
            RunFileDialog(this, "OpenDialog_Load", LoadDialogSettings(), FileDialogKind::Open);
        if (path)
            LoadArena(*path);
    });
}

bool TMainForm::LoadArena(const QString& path) {
    bool loaded = false;
    RunHandler([&] {
        TakeKeyboardFromMemo();
        loaded = Editor_.LoadArena(path);
        if (!loaded) {
            ShowMessage(ReadFailedText + path);
            return;
        }
        FileUsed(path);
    });
    return loaded;
}

void TMainForm::ShowAndOpen(const std::optional<QString>& file) {
    show();
    // A file opened at start is where the history begins: there is no arena
    // before it to go back to.
    if (file && LoadArena(*file))
        RunHandler([this] { Editor_.BeginHistory(); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedArenaFile(event->mimeData()) || DroppedImageFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedArenaFile(event->mimeData()) || DroppedImageFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    // Taken once the drop is over, so that a refusal's message box does not
    // keep the program the file came from waiting for the drop to end.
    if (const auto path = DroppedArenaFile(event->mimeData())) {
        event->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, file = *path] { LoadArena(file); }, Qt::QueuedConnection);
    } else if (const auto image = DroppedImageFile(event->mimeData())) {
        event->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, file = *image] { ImportImage(file); }, Qt::QueuedConnection);
    }
}

void TMainForm::Menu_SaveClick() {
    RunHandler([this] {
        if (Editor_.Doc().File().HasPath)
            SaveArenaOrReport(Editor_.Doc().File().Path);
        else
            SaveAsAction();
    });
}

void TMainForm::SaveAsAction() {
    RunHandler([this] {
        const auto name =
            RunFileDialog(this, "SaveDialog_1", SaveDialogSettings(), FileDialogKind::Save);
        if (name)
            SaveArenaOrReport(WithArenaExtension(*name));
    });
}

void TMainForm::SaveArena(const QString& path) {
    RunHandler([&] { SaveArenaOrReport(path); });
}

void TMainForm::SaveArenaOrReport(const QString& path) {
    if (Editor_.SaveArena(path))
        FileUsed(path);
    else
        ShowMessage(WriteFailedText + path);
}

void TMainForm::Combo_TerrainStyleChange() {
    RunHandler([this] { Editor_.ChangeTerrainStyle(Combo_TerrainStyle->currentIndex()); });
}

void TMainForm::Combo_PillarStyleChange() {
    RunHandler([this] { Editor_.ChangePillarStyle(Combo_PillarStyle->currentIndex()); });
}

void TMainForm::Memo_DescriptionChange() {
    RunHandler([this] {
        const QString text = Memo_Description->Text();
        // The memo may show a description otherwise than the file holds it (a
        // lone CR as a line break); while its text stays the one shown, the
        // description stays as it was and is saved back byte for byte.
        if (text == MemoShownText_)
            return;
        // The memo refuses what a file cannot hold as shown. An edit that gets
        // by all the same (any edit of a loaded text whose lone LFs, written
        // as CR LF, would then need more than the file's 750 bytes) is undone
        // rather than cut at save.
        if (!Editor_.ChangeDescription(text)) {
            Memo_Description->PutBack(MemoShownText_);
            return;
        }
        MemoShownDescription_ = Editor_.Doc().Description();
        MemoShownText_ = text;
    });
}

void TMainForm::ShowDocument() {
    const Document& document = Editor_.Doc();
    SelectItem(Combo_TerrainStyle, document.TerrainStyle());
    SelectItem(Combo_PillarStyle, document.PillarStyle());
    if (document.Description() != MemoShownDescription_) {
        // The program's own change of the text, not the user's.
        const QSignalBlocker blocker(Memo_Description);
        Memo_Description->setPlainText(document.Description());
        MemoShownDescription_ = document.Description();
        MemoShownText_ = Memo_Description->Text();
    }
}

void TMainForm::ShowDocumentStatus(const DocumentStatus& status) {
    Label_FileName->SetCaption(FileNameText(status));
    Label_FileStatus->SetCaption(FileStatusText(status));
    const QString title = WindowTitle(status);
    if (title != windowTitle())
        setWindowTitle(title);
}

void TMainForm::ShowMessage(const QString& text) {
    ShowPlainMessage(this, text);
}

} // namespace vorlath
