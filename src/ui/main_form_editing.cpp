// Editing the arena: the mouse on the arena image, the brush size, the choice
// of tool, Reset and Fill All.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/arena_overlay.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QRadioButton>
#include <QSlider>

namespace vorlath {

void TMainForm::TakePointerSettings() {
    // The tool is read from the radio buttons at every event. Positions come
    // in the pixels of the image as shown, at its zoom.
    Editor_.ChooseTool(ChosenTool());
    Editor_.ChangeGeometry(MainImage->Shown().Geometry());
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
        TakePointerSettings();
        Editor_.Press(pressed, held, x, y);
        ShowPointerOverlay();
    });
}

void TMainForm::MainImageMouseMove(Qt::MouseButtons buttons, int x, int y,
                                   Qt::KeyboardModifiers modifiers) {
    RunHandler([&] {
        SelectToolMove(buttons, x, y);
        const ButtonsHeld held{buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton)};
        TakePointerSettings();
        const auto cell = Editor_.Move(held, x, y, modifiers.testFlag(Qt::ShiftModifier));
        Label_Pos->SetCaption(cell ? PosText(*cell) : QString(PosOutsideText));
        // The outline shows only while no button is down.
        if (cell && buttons == Qt::NoButton)
            PointerAt_ = QPoint(x, y);
        else
            PointerAt_.reset();
        ShowPointerOverlay();
    });
}

void TMainForm::MainImagePointerLeave() {
    RunHandler([this] {
        PointerAt_.reset();
        ShowPointerOverlay();
    });
}

void TMainForm::CancelShapeKey() {
    RunHandler([this] {
        // Esc also drops a held stamp and clears the selection.
        Editor_.CancelShape();
        Stamps_.Drop();
        Stamps_.ClearSelection();
        ShowSelection();
    });
}

void TMainForm::ShowPointerOverlay() {
    // On screen only: the image draws the overlay over its cells, never into
    // its bitmap, so exports never show it.
    ArenaOverlay overlay;
    if (const std::optional<ShapeDrag>& shape = Editor_.DraggedShape()) {
        overlay.ShowSeeThrough(shape->Cover(Editor_.Brush(), Editor_.Mirror()), shape->Type());
    } else if (PointerAt_ && !StrokeOpen_ && !Stamps_.Held()) {
        overlay.Outlined = Editor_.OutlineAt(PointerAt_->x(), PointerAt_->y());
    }
    AddSelectionOverlay(overlay);
    MainImage->SetOverlay(std::move(overlay));
}

void TMainForm::Track_BrushSizeChange() {
    RunHandler([this] {
        const int size = Track_BrushSize->value();
        Label_BrushSize->SetCaption(BrushSizeText(size));
        Editor_.ChangeBrushSize(size);
        ShowPointerOverlay();
    });
}

void TMainForm::Menu_ResetClick() {
    RunHandler([this] { Editor_.Reset(); });
}

void TMainForm::Menu_FillClick() {
    RunHandler([this] { Editor_.FillAll(); });
}

// The buttons are exclusive, and the press and move handlers read the tool
// from them: a click needs nothing more.
void TMainForm::Radio_BrushClick() {}

void TMainForm::Radio_FloodClick() {}

} // namespace vorlath
