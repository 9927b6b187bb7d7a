// Keyboard shortcuts: the file commands and the help on their menu items, and
// the painting keys that have no menu item (the tools' keys are on the Tools
// menu); and where the keys go. F2 is the
// global hot key and never a shortcut here.
#include "ui/Vorlath_Code.h"

#include "ui/description_memo.h"

#include <QAction>
#include <QSlider>

#include <array>

namespace vorlath {

void TMainForm::CreateKeys() {
    Menu_New->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Menu_Load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Menu_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Manu_Save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Howtouse1->setShortcut(QKeySequence(Qt::Key_F1));

    // Plain keys, so a text control with the focus (the description memo) takes
    // them as typing before they can act as shortcuts.
    const auto key = [this](const char* name, QKeySequence sequence, auto run) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(sequence);
        addAction(action);
        connect(action, &QAction::triggered, this, run);
    };
    const std::array<const char*, TerrainTypeCount> typeKeyNames{
        "Key_Type1", "Key_Type2", "Key_Type3", "Key_Type4", "Key_Type5", "Key_Type6", "Key_Type7"};
    for (CellType type = 0; type < TerrainTypeCount; ++type)
        key(typeKeyNames[type], QKeySequence(Qt::Key_1 + type),
            [this, type] { SwatchClick(type); });
    key("Key_BrushSmaller", QKeySequence(Qt::Key_BracketLeft), [this] { BrushSizeKey(-1); });
    key("Key_BrushLarger", QKeySequence(Qt::Key_BracketRight), [this] { BrushSizeKey(+1); });
}

void TMainForm::TakeKeyboardFromMemo() {
    // Asked of the window rather than the application: while a dialog that
    // has just closed still holds the activation, the memo is only the
    // window's focus widget, and would take the keys again.
    if (focusWidget() == Memo_Description)
        setFocus(Qt::OtherFocusReason);
}

void TMainForm::BrushSizeKey(int step) {
    // The track keeps the size within 1 to 15 and runs Track_BrushSizeChange.
    RunHandler([this, step] { Track_BrushSize->setValue(Track_BrushSize->value() + step); });
}

} // namespace vorlath
