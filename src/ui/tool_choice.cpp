#include "ui/tool_choice.h"

#include "ui/Vorlath_Code.h"

namespace vorlath {

namespace {

using Form = TMainForm;

// Brush and Flood fill keep their places; the others stand in a column of
// their own in the free space below the style lists.
constexpr QRect ToolColumnPlace(int k) {
    return {912, 120 + 24 * k, 129, 17};
}

constexpr std::array<ToolChoice, ToolCount> Choices{{
    {EditTool::Brush,
     "Radio_Brush",
     "Brush",
     {688, 336, 113, 17},
     "Menu_ToolBrush",
     "Brush",
     Qt::Key_B,
     &Form::Radio_Brush,
     &Form::Menu_ToolBrush},
    {EditTool::FloodFill,
     "Radio_Flood",
     "Flood fill",
     {688, 360, 113, 17},
     "Menu_ToolFlood",
     "Flood fill",
     Qt::Key_G,
     &Form::Radio_Flood,
     &Form::Menu_ToolFlood},
    {EditTool::Select, "Radio_Select", "Select", ToolColumnPlace(0), "Menu_ToolSelect", "Select",
     Qt::Key_S, &Form::Radio_Select, &Form::Menu_ToolSelect},
    {EditTool::Line, "Radio_Line", "Line", ToolColumnPlace(1), "Menu_ToolLine", "Line", Qt::Key_L,
     &Form::Radio_Line, &Form::Menu_ToolLine},
    {EditTool::Rectangle, "Radio_Rectangle", "Rectangle", ToolColumnPlace(2), "Menu_ToolRectangle",
     "Rectangle", Qt::Key_R, &Form::Radio_Rectangle, &Form::Menu_ToolRectangle},
    {EditTool::FilledRectangle, "Radio_FilledRectangle", "Filled rectangle", ToolColumnPlace(3),
     "Menu_ToolFilledRectangle", "Filled rectangle", Qt::SHIFT | Qt::Key_R,
     &Form::Radio_FilledRectangle, &Form::Menu_ToolFilledRectangle},
    {EditTool::Ellipse, "Radio_Ellipse", "Ellipse", ToolColumnPlace(4), "Menu_ToolEllipse",
     "Ellipse", Qt::Key_E, &Form::Radio_Ellipse, &Form::Menu_ToolEllipse},
    {EditTool::FilledEllipse, "Radio_FilledEllipse", "Filled ellipse", ToolColumnPlace(5),
     "Menu_ToolFilledEllipse", "Filled ellipse", Qt::SHIFT | Qt::Key_E, &Form::Radio_FilledEllipse,
     &Form::Menu_ToolFilledEllipse},
}};

constexpr bool IndexedByTool() {
    for (int i = 0; i < ToolCount; ++i)
        if (static_cast<int>(Choices[i].Tool) != i)
            return false;
    return true;
}
static_assert(IndexedByTool());

} // namespace

const std::array<ToolChoice, ToolCount>& ToolChoices() {
    return Choices;
}

const ToolChoice& ChoiceOf(EditTool tool) {
    return Choices[static_cast<std::size_t>(tool)];
}

} // namespace vorlath
