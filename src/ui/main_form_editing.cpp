// Mouse editing on the arena image, the brush size and the choice of tool.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QRadioButton>
#include <QSlider>

namespace vorlath {

PointerSettings TMainForm::CurrentPointerSettings() const {
    // The tool is read from the radio button at every event.
    return {Radio_Brush->isChecked() ? EditTool::Brush : EditTool::FloodFill, SelectedType, Brush_,
            Geometry_,
            MirrorModes{Menu_MirrorLeftRight->isChecked(), Menu_MirrorTopBottom->isChecked()}};
}

void TMainForm::MainImageMouseDown(Qt::MouseButton button, int x, int y,
                                   Qt::KeyboardModifiers modifiers) {
    Handle([&] {
        MouseButton pressed;
        if (button == Qt::LeftButton)
            pressed = MouseButton::Left;
        else if (button == Qt::RightButton)
            pressed = MouseButton::Right;
        else if (button == Qt::MiddleButton)
            pressed = MouseButton::Middle;
        else
            return;
        const PressModifiers held{modifiers.testFlag(Qt::ShiftModifier),
                                  modifiers.testFlag(Qt::AltModifier)};
        // A pick selects the type as a click on its swatch does.
        if (const auto picked =
                PointerTools_.Press(Arena_, pressed, held, x, y, CurrentPointerSettings()))
            SelectCellType(*picked);
    });
}

void TMainForm::MainImageMouseMove(Qt::MouseButtons buttons, int x, int y) {
    Handle([&] {
        const ButtonsHeld held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton)};
        const auto cell = PointerTools_.Move(Arena_, held, x, y, CurrentPointerSettings());
        Label_Pos->SetCaption(cell ? PosText(*cell) : QString(PosOutsideText));
    });
}

void TMainForm::Track_BrushSizeChange() {
    Handle([this] {
        const int size = Track_BrushSize->value();
        Label_BrushSize->SetCaption(BrushSizeText(size));
        Brush_.ChangeSize(size);
    });
}

void TMainForm::Radio_BrushClick() {
    Handle([this] { Radio_Flood->setChecked(false); });
}

void TMainForm::Radio_FloodClick() {
    Handle([this] { Radio_Brush->setChecked(false); });
}

} // namespace vorlath
