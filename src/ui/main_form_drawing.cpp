// Drawing of the arena and the swatches, the selected type and the borders switch.
#include "ui/Vorlath_Code.h"

#include "arena/view/arena_drawing.h"
#include "arena/view/palette.h"
#include "arena/view/swatch.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QApplication>
#include <QPixmap>

namespace vorlath {

QColor TMainForm::WindowColour() const {
    return QApplication::palette().color(QPalette::Base);
}

void TMainForm::ArenaChanged(const ChangeSet& changes) {
    MainImage->CellsChanged(ChangedPixels(Geometry_, changes));
    ShowWarnings();
    History_.ArenaChanged(changes);
}

void TMainForm::ShowWarnings() {
    if (Arena_.TooManyPillars())
        Label_WarningP->SetCaption(PillarWarningText(Arena_.PillarCount()));
    else if (PillarWarningShown)
        Label_WarningP->SetCaption(QString());
    PillarWarningShown = Arena_.TooManyPillars();
    Label_WarningR->SetCaption(Arena_.NoReviveArea() ? NoReviveWarningText : QString());
}

void TMainForm::DrawSwatches() {
    const int side = Img_Lava->width();
    for (CellType type = 0; type < TerrainTypeCount; ++type) {
        SwatchImages[type]->setFixedSize(side, side);
        SwatchImages[type]->setPixmap(QPixmap::fromImage(DrawSwatch(type, side)));
    }
}

void TMainForm::SelectCellType(CellType type) {
    // Unlight first, so that selecting the selected type leaves it lit.
    SwatchLabels[SelectedType]->SetColour(WindowColour());
    SwatchLabels[type]->SetColour(LitLabelColour);
    SelectedType = type;
}

void TMainForm::LavaClick() {
    RunHandler([this] { SelectCellType(Lava); });
}
void TMainForm::LavaPillarClick() {
    RunHandler([this] { SelectCellType(LavaPillar); });
}
void TMainForm::PlatformClick() {
    RunHandler([this] { SelectCellType(Platform); });
}
void TMainForm::PlatformPillarClick() {
    RunHandler([this] { SelectCellType(PlatformPillar); });
}
void TMainForm::ReviveClick() {
    RunHandler([this] { SelectCellType(Revive); });
}
void TMainForm::IceClick() {
    RunHandler([this] { SelectCellType(Ice); });
}
void TMainForm::SpecialClick() {
    RunHandler([this] { SelectCellType(Special); });
}

void TMainForm::Check_BordersClick() {
    RunHandler([this] {
        // The check box flips itself; the flag follows every click, so the two agree.
        BordersOn = !BordersOn;
        MainImage->SetBordersOn(BordersOn);
    });
}

} // namespace vorlath
