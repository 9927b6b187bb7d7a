// The Select tool and stamps: a dragged selection, Copy, Cut, Delete and
// Select All on it, Paste of a stamp that then follows the pointer and is
// placed at each left press, and its flips and turns.
#include "ui/Vorlath_Code.h"

#include "arena/view/clipboard_cells.h"
#include "ui/arena_image.h"
#include "ui/arena_overlay.h"
#include "ui/editor_texts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>

namespace vorlath {

void TMainForm::CreateStampCommands() {
    const auto item = [this](const char* name, const QString& caption, const QKeySequence& key,
                             void (TMainForm::*handler)()) {
        QAction* action = Menu_Edit->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    Menu_Edit->addSeparator();
    Menu_Copy = item("Menu_Copy", CopyCaption, QKeySequence(Qt::CTRL | Qt::Key_C),
                     &TMainForm::Menu_CopyClick);
    Menu_Cut =
        item("Menu_Cut", CutCaption, QKeySequence(Qt::CTRL | Qt::Key_X), &TMainForm::Menu_CutClick);
    Menu_Paste = item("Menu_Paste", PasteCaption, QKeySequence(Qt::CTRL | Qt::Key_V),
                      &TMainForm::Menu_PasteClick);
    Menu_Delete = item("Menu_Delete", DeleteCaption, QKeySequence(Qt::Key_Delete),
                       &TMainForm::Menu_DeleteClick);
    Menu_SelectAll = item("Menu_SelectAll", SelectAllCaption, QKeySequence(Qt::CTRL | Qt::Key_A),
                          &TMainForm::Menu_SelectAllClick);
    Menu_Edit->addSeparator();
    // Plain keys: the memo takes them as typing while it has the keyboard.
    Menu_FlipLeftRight = item("Menu_FlipLeftRight", FlipLeftRightCaption, QKeySequence(Qt::Key_X),
                              &TMainForm::Menu_FlipLeftRightClick);
    Menu_FlipTopBottom = item("Menu_FlipTopBottom", FlipTopBottomCaption, QKeySequence(Qt::Key_Y),
                              &TMainForm::Menu_FlipTopBottomClick);
    Menu_TurnClockwise = item("Menu_TurnClockwise", TurnClockwiseCaption, QKeySequence(Qt::Key_Z),
                              &TMainForm::Menu_TurnClockwiseClick);
    Menu_TurnCounterClockwise =
        item("Menu_TurnCounterClockwise", TurnCounterClockwiseCaption,
             QKeySequence(Qt::SHIFT | Qt::Key_Z), &TMainForm::Menu_TurnCounterClockwiseClick);
    // Choosing another tool drops the stamp.
    connect(Radio_Select, &QRadioButton::toggled, this, [this](bool chosen) {
        if (!chosen)
            RunHandler([this] {
                Stamps_.Drop();
                ShowSelection();
            });
    });
    ShowSelection();
}

bool TMainForm::SelectToolPress(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return false;
    // Positions come in the pixels of the image as shown, at its zoom.
    TakePointerSettings();
    const CellPos cell = CellAtPointer(x, y, Editor_.Geometry());
    if (ChosenTool() != EditTool::Select) {
        Stamps_.PressWithOtherTool(cell);
        ShowSelection();
        return false;
    }
    if (button == Qt::RightButton) {
        if (Stamps_.Held())
            Stamps_.Drop();
        else
            Stamps_.PressWithOtherTool(cell);
    } else if (const auto topLeft = Stamps_.SelectPress(cell)) {
        const Stamp& stamp = *Stamps_.Held();
        const MirrorModes mirror = Editor_.Mirror();
        Editor_.ApplyEdit([&](Arena& arena) { PlaceStamp(arena, stamp, *topLeft, mirror); });
    }
    ShowSelection();
    return true;
}

void TMainForm::SelectToolMove(Qt::MouseButtons buttons, int x, int y) {
    if (ChosenTool() != EditTool::Select)
        return;
    TakePointerSettings();
    const ImageGeometry& geometry = Editor_.Geometry();
    const CellPos cell = CellAtPointer(x, y, geometry);
    if (buttons.testFlag(Qt::LeftButton))
        Stamps_.SelectDrag(cell);
    StampPointer_ = IsInsideImage(x, y, geometry) ? std::optional(cell) : std::nullopt;
    ShowSelection();
}

void TMainForm::AddSelectionOverlay(ArenaOverlay& overlay) const {
    overlay.Dashed = Stamps_.Selection();
    if (const auto& stamp = Stamps_.Held(); stamp && StampPointer_) {
        const CellBox box = StampBox(*stamp, *StampPointer_);
        for (int row = 0; row < stamp->Height; ++row)
            for (int column = 0; column < stamp->Width; ++column)
                overlay.ShowSeeThrough({box.Left + column, box.Bottom + row},
                                       stamp->At(column, row));
    }
}

void TMainForm::ShowSelection() {
    ShowPointerOverlay();
    const bool selected = Stamps_.Selection().has_value();
    Menu_Cut->setEnabled(selected);
    Menu_Delete->setEnabled(selected);
    const bool held = Stamps_.Held().has_value();
    for (QAction* turn :
         {Menu_FlipLeftRight, Menu_FlipTopBottom, Menu_TurnClockwise, Menu_TurnCounterClockwise})
        turn->setEnabled(held);
}

void TMainForm::Menu_CopyClick() {
    RunHandler([this] {
        const Stamp stamp = CopyStamp(Editor_.Cells().Grid(), Stamps_.CopyBox());
        QGuiApplication::clipboard()->setMimeData(StampMimeData(stamp, BordersOn).release());
    });
}

void TMainForm::Menu_CutClick() {
    RunHandler([this] {
        const auto selection = Stamps_.Selection();
        if (!selection)
            return;
        Menu_CopyClick();
        Editor_.ApplyEdit([&](Arena& arena) { FillBox(arena, *selection, Lava); });
    });
}

void TMainForm::Menu_DeleteClick() {
    RunHandler([this] {
        if (const auto selection = Stamps_.Selection())
            Editor_.ApplyEdit([&](Arena& arena) { FillBox(arena, *selection, Lava); });
    });
}

void TMainForm::Menu_SelectAllClick() {
    RunHandler([this] {
        Stamps_.SelectAll();
        ShowSelection();
    });
}

void TMainForm::Menu_PasteClick() {
    RunHandler([this] {
        auto stamp = StampInMimeData(QGuiApplication::clipboard()->mimeData());
        if (!stamp) {
            ShowMessage(NoClipboardCellsText);
            return;
        }
        // The stamp belongs to the Select tool.
        if (!Radio_Select->isChecked())
            Radio_Select->click();
        Stamps_.Hold(std::move(*stamp));
        ShowSelection();
    });
}

void TMainForm::Menu_FlipLeftRightClick() {
    RunHandler([this] {
        Stamps_.FlipLeftRight();
        ShowSelection();
    });
}

void TMainForm::Menu_FlipTopBottomClick() {
    RunHandler([this] {
        Stamps_.FlipTopBottom();
        ShowSelection();
    });
}

void TMainForm::Menu_TurnClockwiseClick() {
    RunHandler([this] {
        Stamps_.TurnClockwise();
        ShowSelection();
    });
}

void TMainForm::Menu_TurnCounterClockwiseClick() {
    RunHandler([this] {
        Stamps_.TurnCounterClockwise();
        ShowSelection();
    });
}

} // namespace vorlath
