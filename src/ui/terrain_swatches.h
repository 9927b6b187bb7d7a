#pragma once

#include "arena/cell_type.h"

#include <QColor>

#include <array>

namespace vorlath {

class CaptionLabel;
class TMainForm;

// A terrain type as the window offers it: a colour swatch and a label beside
// it, each of which selects the type when clicked.
struct TerrainSwatch {
    CellType Type;
    // The two controls are named Img_<Name> and Label_<Name>.
    const char* Name;
    // The label's text. Its trailing spaces widen the label, so that its lit
    // background reaches past the text.
    const char* Caption;
    CaptionLabel* TMainForm::*Image;
    CaptionLabel* TMainForm::*Label;
};

// The seven terrain types, indexed by CellType, from top to bottom of the
// window. The swatch pictures take their colours from the arena's palette.
const std::array<TerrainSwatch, TerrainTypeCount>& TerrainSwatches();

// Background of the label of the selected type.
inline const QColor LitLabelColour(0, 255, 0);

} // namespace vorlath
