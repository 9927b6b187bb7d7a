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

// Selects an item as the program does: no change handler, and an index the
// list lacks leaves no item selected.
void SelectItem(QComboBox* list, int index) {
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

void TMainForm::Menu_NewClick() {
    RunHandler([this] {
        TakeKeyboardFromMemo();
        ReplaceDocument([this] {
            Document_.New();
            return true;
        });
        ShowDocument();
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
        loaded = ReplaceDocument([&] { return Document_.LoadArena(path); });
        if (!loaded) {
            ShowMessage(ReadFailedText + path);
            return;
        }
        ShowDocument();
        FileUsed(path);
    });
    return loaded;
}

void TMainForm::ShowAndOpen(const std::optional<QString>& file) {
    show();
    if (file)
        LoadArena(*file);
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
        if (Document_.Status().HasPath)
            SaveArenaOrReport(Document_.Status().Path);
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
    if (Document_.SaveArena(path)) {
        History_.Saved();
        ShowDocumentStatus();
        FileUsed(path);
    } else
        ShowMessage(WriteFailedText + path);
}

void TMainForm::Combo_TerrainStyleChange() {
    RunHandler([this] {
        History_.ChangeStyles(
            [this] { Document_.ChangeTerrainStyle(Combo_TerrainStyle->currentIndex()); });
        ShowDocumentStatus();
    });
}

void TMainForm::Combo_PillarStyleChange() {
    RunHandler([this] {
        History_.ChangeStyles(
            [this] { Document_.ChangePillarStyle(Combo_PillarStyle->currentIndex()); });
        ShowDocumentStatus();
    });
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
        if (!Document_.ChangeDescription(text)) {
            Memo_Description->PutBack(MemoShownText_);
            return;
        }
        MemoShownDescription_ = Document_.Description();
        MemoShownText_ = text;
        History_.DescriptionChanged();
        ShowDocumentStatus();
    });
}

void TMainForm::MarkModified() {
    Document_.MarkModified();
    // A command that replaces the document shows it when done, without a
    // passing "modified" in between.
    if (!History_.ReplacingDocument())
        ShowDocumentStatus();
}

void TMainForm::ShowDocument() {
    SelectItem(Combo_TerrainStyle, Document_.TerrainStyle());
    SelectItem(Combo_PillarStyle, Document_.PillarStyle());
    if (Document_.Description() != MemoShownDescription_) {
        // The program's own change of the text, not the user's.
        const QSignalBlocker blocker(Memo_Description);
        Memo_Description->setPlainText(Document_.Description());
        MemoShownDescription_ = Document_.Description();
        MemoShownText_ = Memo_Description->Text();
    }
    ShowDocumentStatus();
}

void TMainForm::ShowDocumentStatus() {
    // Every change of the document, and of its status, ends here.
    TellDocumentListeners(&DocumentListener::DocumentChanged);
    Label_FileName->SetCaption(FileNameText(Document_.Status()));
    Label_FileStatus->SetCaption(FileStatusText(Document_.Status()));
    const QString title = WindowTitle(Document_.Status());
    if (title != windowTitle())
        setWindowTitle(title);
}

void TMainForm::ShowMessage(const QString& text) {
    ShowPlainMessage(this, text);
}

} // namespace vorlath
