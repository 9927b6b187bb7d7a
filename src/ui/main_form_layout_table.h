#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <span>
#include <variant>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;

namespace vorlath {

class ArenaImage;
class CaptionLabel;
class DescriptionMemo;
class FramedPanel;
class TMainForm;

// The parts of the main window that move as a whole when it is resized: the
// arena at the top left, the panel on the right, the line under the arena
// (from its left end, and from its right end), and Panel1 with the file
// buttons inside the panel on the right.
enum class LayoutPanel { Arena, Right, Below, BelowRight, Panel1 };

enum class ControlKind { Image, Label, List, Track, CheckBox, Memo, Panel, Button };

// The field of the window that holds a control.
using ControlField =
    std::variant<ArenaImage * TMainForm::*, CaptionLabel * TMainForm::*, QComboBox * TMainForm::*,
                 QSlider * TMainForm::*, QCheckBox * TMainForm::*, DescriptionMemo * TMainForm::*,
                 FramedPanel * TMainForm::*, QPushButton * TMainForm::*>;

// One control of the main window's layout.
struct LayoutControl {
    const char* Name;
    ControlKind Kind;
    LayoutPanel Panel;
    // Its top-left pixel within its panel.
    QPoint Position;
    // A label without a size sizes itself to its caption.
    QSize Size;
    // Its caption, from the window's texts; none when null.
    QString (*Caption)();
    // The character height of its font in pixels; 0 keeps the window's font.
    int FontPixels;
    bool Bold;
    // Its text colour; an invalid colour keeps the palette's.
    QColor TextColour;
    ControlField Field;
};

// The controls in the order they are made; the terrain swatches and the tool
// buttons have tables of their own (terrain_swatches.h, tool_choice.h).
std::span<const LayoutControl> LayoutControls();

// Where each panel stands in the window's client area at its start-up size.
QPoint StartPanelOrigin(LayoutPanel panel);

} // namespace vorlath
