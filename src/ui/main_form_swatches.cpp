// The terrain swatches: their pictures and the choice of the type to paint with.
#include "ui/Vorlath_Code.h"

#include "arena/view/swatch.h"
#include "ui/caption_label.h"
#include "ui/terrain_swatches.h"

#include <QPixmap>

namespace vorlath {

void TMainForm::DrawSwatches() {
    const int side = Img_Lava->width();
    for (const TerrainSwatch& swatch : TerrainSwatches()) {
        CaptionLabel* image = this->*swatch.Image;
        image->setFixedSize(side, side);
        image->setPixmap(QPixmap::fromImage(DrawSwatch(swatch.Type, side)));
    }
}

void TMainForm::ShowSelectedType() {
    const auto label = [this](CellType of) { return this->*TerrainSwatches()[of].Label; };
    // Unlight first, so that selecting the selected type leaves it lit.
    label(SelectedType)->SetColour(WindowColour());
    SelectedType = Editor_.SelectedType();
    label(SelectedType)->SetColour(LitLabelColour);
}

void TMainForm::SwatchClick(CellType type) {
    RunHandler([this, type] {
        TakeKeyboardFromMemo();
        Editor_.SelectType(type);
    });
}

} // namespace vorlath
