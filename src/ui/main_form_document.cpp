// The document commands: New, Load, Save, Save As, Reset and Fill All, the
// style lists and the description.
#include "ui/Vorlath_Code.h"

#include "ui/caption_label.h"

namespace vorlath {

// Stand-in for the document logic: the modified rule on the status label.
void TMainForm::MarkModified() {
    if (Modified_)
        return;
    Modified_ = true;
    Label_FileStatus->SetCaption(QStringLiteral("Status: MODIFIED"));
}

void TMainForm::Menu_NewClick() {
    Handle([this] {
        Arena_.FillArena(Lava);
        Modified_ = true;
        Label_FileName->SetCaption(QStringLiteral("File: <new file>"));
        Label_FileStatus->SetCaption(QStringLiteral("Status: NEW"));
    });
}

void TMainForm::Menu_ResetClick() {
    Handle([this] { Arena_.FillArena(Lava); });
}

void TMainForm::Menu_FillClick() {
    Handle([this] { Arena_.FillArena(SelectedType); });
}

void TMainForm::LoadAction() {
    Handle([] {});
}

void TMainForm::Menu_SaveClick() {
    Handle([] {});
}

void TMainForm::SaveAsAction() {
    Handle([] {});
}

void TMainForm::Combo_TerrainStyleChange() {
    Handle([this] { MarkModified(); });
}

void TMainForm::Combo_PillarStyleChange() {
    Handle([this] { MarkModified(); });
}

void TMainForm::Memo_DescriptionChange() {
    Handle([this] { MarkModified(); });
}

} // namespace vorlath
