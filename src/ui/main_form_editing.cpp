// Editing the arena: the mouse on the arena image, the brush size, the choice
// of tool, Reset and Fill All.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QRadioButton>
#include <QSlider>

namespace vorlath {

PointerSettings TMainForm::CurrentPointerSettings() const {
    // The tool is read from the radio buttons at every event.
    return {ChosenTool(), SelectedType, Brush_, Geometry_,
            MirrorModes{Menu_MirrorLeftRight->isChecked(), Menu_MirrorTopBottom->isChecked()}};
}

void TMainForm::MainImageMouseDown(Qt::MouseButton button, int x, int y,
                                   Qt::KeyboardModifiers modifiers) {
    RunHandler([&] {
        TakeKeyboardFromMemo();
        if (SelectToolPress(button, x, y))
            return;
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
    RunHandler([&] {
        SelectToolMove(buttons, x, y);
        const ButtonsHeld held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton)};
        const auto cell = PointerTools_.Move(Arena_, held, x, y, CurrentPointerSettings());
        Label_Pos->SetCaption(cell ? PosText(*cell) : QString(PosOutsideText));
    });
}

void TMainForm::Track_BrushSizeChange() {
    RunHandler([this] {
        const int size = Track_BrushSize->value();
        Label_BrushSize->SetCaption(BrushSizeText(size));
        Brush_.ChangeSize(size);
    });
}

void TMainForm::Menu_ResetClick() {
    RunHandler([this] { History_.RunApart([this] { Arena_.FillArena(Lava); }); });
}

void TMainForm::Menu_FillClick() {
    RunHandler([this] { History_.RunApart([this] { Arena_.FillArena(SelectedType); }); });
}

void TMainForm::Radio_BrushClick() {
    RunHandler([this] {
        TakeKeyboardFromMemo();
        Radio_Flood->setChecked(false);
    });
}

void TMainForm::Radio_FloodClick() {
    RunHandler([this] {
        TakeKeyboardFromMemo();
        Radio_Brush->setChecked(false);
    });
}

} // namespace vorlath
