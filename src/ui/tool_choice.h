#pragma once

#include "arena/pointer_input.h"

#include <QKeyCombination>
#include <QRect>

#include <array>

class QAction;
class QRadioButton;

namespace vorlath {

class TMainForm;

// A tool as the window offers it: a radio button, an item of the Tools menu
// and a key, all three choosing the same tool.
struct ToolChoice {
    EditTool Tool;
    const char* RadioName;
    // The radio button's caption.
    const char* Label;
    // Its place on the panel on the right.
    QRect Place;
    const char* MenuName;
    const char* MenuText;
    // A plain key (Shift at most), so that the description memo takes it as
    // typing while it has the keyboard.
    QKeyCombination Key;
    QRadioButton* TMainForm::*Radio;
    QAction* TMainForm::*MenuItem;
};

inline constexpr int ToolCount = 8;

// Every tool of EditTool, in the order of EditTool and of the Tools menu.
const std::array<ToolChoice, ToolCount>& ToolChoices();

const ToolChoice& ChoiceOf(EditTool tool);

} // namespace vorlath
