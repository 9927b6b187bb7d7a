// The document commands (New, Load, Save, Save As, Reset, Fill All), the style
// lists and the description, and the controls the document reaches.
#include "ui/Vorlath_Code.h"

#include "ui/caption_label.h"
#include "ui/description_memo.h"
#include "ui/file_dialogs.h"
#include "ui/file_drop.h"
#include "ui/program_settings.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMessageBox>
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
    Handle([this] { Document_.Menu_NewClick(); });
}

void TMainForm::LoadAction() {
    Handle([this] { Document_.LoadAction(); });
}

void TMainForm::Menu_SaveClick() {
    Handle([this] { Document_.Menu_SaveClick(); });
}

void TMainForm::SaveAsAction() {
    Handle([this] { Document_.SaveAsAction(); });
}

void TMainForm::SaveArena(const QString& path) {
    Handle([&] { Document_.SaveArena(path); });
}

void TMainForm::LoadArena(const QString& path) {
    Handle([&] { Document_.LoadArena(path); });
}

void TMainForm::ShowAndOpen(const std::optional<QString>& file) {
    show();
    if (file)
        LoadArena(*file);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedArenaFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedArenaFile(event->mimeData()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const auto path = DroppedArenaFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // Loaded once the drop is over, so that a refusal's message box does not
    // keep the program the file came from waiting for the drop to end.
    QMetaObject::invokeMethod(
        this, [this, file = *path] { LoadArena(file); }, Qt::QueuedConnection);
}

void TMainForm::Menu_ResetClick() {
    Handle([this] { Arena_.FillArena(Lava); });
}

void TMainForm::Menu_FillClick() {
    Handle([this] { Arena_.FillArena(SelectedType); });
}

void TMainForm::Combo_TerrainStyleChange() {
    Handle([this] { Document_.Combo_TerrainStyleChange(Combo_TerrainStyle->currentIndex()); });
}

void TMainForm::Combo_PillarStyleChange() {
    Handle([this] { Document_.Combo_PillarStyleChange(Combo_PillarStyle->currentIndex()); });
}

void TMainForm::Memo_DescriptionChange() {
    Handle([this] { Document_.Memo_DescriptionChange(); });
}

void TMainForm::MarkModified() {
    Document_.MarkModified();
}

std::optional<QString> TMainForm::ExecuteOpenDialog(const FileDialogSettings& settings) {
    return RunFileDialog(this, "OpenDialog_Load", settings, FileDialogKind::Open);
}

std::optional<QString> TMainForm::ExecuteSaveDialog(const FileDialogSettings& settings) {
    return RunFileDialog(this, "SaveDialog_1", settings, FileDialogKind::Save);
}

void TMainForm::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text,
                    QMessageBox::Ok, this);
    box.exec();
}

void TMainForm::SetFileNameText(const QString& text) {
    Label_FileName->SetCaption(text);
}

void TMainForm::SetFileStatusText(const QString& text) {
    Label_FileStatus->SetCaption(text);
}

QString TMainForm::DescriptionText() const {
    return Memo_Description->toPlainText();
}

void TMainForm::SetDescriptionText(const QString& text) {
    if (text != Memo_Description->toPlainText())
        Memo_Description->setPlainText(text);
}

void TMainForm::ClearDescription() {
    Memo_Description->clear();
}

void TMainForm::SelectTerrainStyle(int index) {
    SelectItem(Combo_TerrainStyle, index);
}

void TMainForm::SelectPillarStyle(int index) {
    SelectItem(Combo_PillarStyle, index);
}

} // namespace vorlath
