// Drawing of the arena and the swatches, the selected type and the borders switch.
#include "ui/Vorlath_Code.h"

#include "arena/view/cell_geometry.h"
#include "arena/view/palette.h"
#include "arena/view/swatch.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"

#include <QApplication>
#include <QPixmap>

namespace vorlath {

QColor TMainForm::WindowColour() const {
    return QApplication::palette().color(QPalette::Base);
}

void TMainForm::DrawCell(int column, int row) {
    const CellType type = Arena_.Cell(column, row);
    const auto picture = static_cast<std::int8_t>(type + (BordersOn ? TerrainTypeCount : 0));
    if (ShownPicture_[column][row] == picture)
        return; // the bitmap already shows exactly this
    ShownPicture_[column][row] = picture;
    const QRect rect = CellRect(Geometry_, column, row);
    Pictures_->CopyInto(MainImage->Bitmap(), rect.x(), rect.y(), type, BordersOn);
    MainImage->MarkChanged(rect);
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
    Handle([this] { SelectCellType(Lava); });
}
void TMainForm::LavaPillarClick() {
    Handle([this] { SelectCellType(LavaPillar); });
}
void TMainForm::PlatformClick() {
    Handle([this] { SelectCellType(Platform); });
}
void TMainForm::PlatformPillarClick() {
    Handle([this] { SelectCellType(PlatformPillar); });
}
void TMainForm::ReviveClick() {
    Handle([this] { SelectCellType(Revive); });
}
void TMainForm::IceClick() {
    Handle([this] { SelectCellType(Ice); });
}
void TMainForm::SpecialClick() {
    Handle([this] { SelectCellType(Special); });
}

void TMainForm::Check_BordersClick() {
    Handle([this] {
        // The check box flips itself; the flag follows every click, so the two agree.
        BordersOn = !BordersOn;
        for (int row = 0; row < GridSize; ++row)
            for (int column = 0; column < GridSize; ++column)
                Arena_.SetCell(column, row, Arena_.Cell(column, row));
    });
}

void TMainForm::SetPillarWarningText(std::string_view text) {
    PillarWarning_.Text.assign(text);
    PillarWarning_.Changed = true;
}

void TMainForm::SetReviveWarningText(std::string_view text) {
    ReviveWarning_.Text.assign(text);
    ReviveWarning_.Changed = true;
}

} // namespace vorlath
