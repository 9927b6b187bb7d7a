#include "ui/help_text.h"

#include "ui/editor_texts.h"
#include "ui/program_settings.h"

namespace vorlath {

namespace {

// The table of every key and mouse action at the end of the help, one row
// per key: the key as QKeySequence::PortableText writes it ("Ctrl+Shift+S",
// "F1", "B"), or the mouse action, and what it does. Every key of a menu
// item or of the window needs its row; a key with two actions gets two rows.
struct KeyRow {
    const char* Key;
    const char* Action;
};
constexpr KeyRow KeyTable[] = {
    {"Ctrl+N", QT_TRANSLATE_NOOP("Vorlath", "New")},
    {"Ctrl+O", QT_TRANSLATE_NOOP("Vorlath", "Load")},
    {"Ctrl+S", QT_TRANSLATE_NOOP("Vorlath", "Save")},
    {"Ctrl+Shift+S", QT_TRANSLATE_NOOP("Vorlath", "Save As")},
    {"Ctrl+Z", QT_TRANSLATE_NOOP("Vorlath", "Undo")},
    {"Ctrl+Y", QT_TRANSLATE_NOOP("Vorlath", "Redo")},
    {"Ctrl+Shift+Z", QT_TRANSLATE_NOOP("Vorlath", "Redo")},
    {"F1", QT_TRANSLATE_NOOP("Vorlath", "this help")},
    {"F2", QT_TRANSLATE_NOOP("Vorlath", "type the arena into the game's chat; again: abort")},
    {"1", QT_TRANSLATE_NOOP("Vorlath", "pick Lava")},
    {"2", QT_TRANSLATE_NOOP("Vorlath", "pick Lava + Pillar")},
    {"3", QT_TRANSLATE_NOOP("Vorlath", "pick Platform")},
    {"4", QT_TRANSLATE_NOOP("Vorlath", "pick Platform + Pillar")},
    {"5", QT_TRANSLATE_NOOP("Vorlath", "pick Revive Area")},
    {"6", QT_TRANSLATE_NOOP("Vorlath", "pick Ice")},
    {"7", QT_TRANSLATE_NOOP("Vorlath", "pick Special")},
    {"[", QT_TRANSLATE_NOOP("Vorlath", "smaller brush")},
    {"]", QT_TRANSLATE_NOOP("Vorlath", "larger brush")},
    {"B", QT_TRANSLATE_NOOP("Vorlath", "Brush")},
    {"G", QT_TRANSLATE_NOOP("Vorlath", "Flood fill")},
    {"S", QT_TRANSLATE_NOOP("Vorlath", "Select")},
    {"L", QT_TRANSLATE_NOOP("Vorlath", "Line")},
    {"R", QT_TRANSLATE_NOOP("Vorlath", "Rectangle")},
    {"Shift+R", QT_TRANSLATE_NOOP("Vorlath", "Filled rectangle")},
    {"E", QT_TRANSLATE_NOOP("Vorlath", "Ellipse")},
    {"Shift+E", QT_TRANSLATE_NOOP("Vorlath", "Filled ellipse")},
    {"Esc", QT_TRANSLATE_NOOP("Vorlath", "cancel the shape being dragged")},
    {"Esc", QT_TRANSLATE_NOOP("Vorlath", "drop the held stamp and clear the selection")},
    {"Shift + drag",
     QT_TRANSLATE_NOOP("Vorlath", "a square, a circle, or a line at 0, 45 or 90 degrees")},
    {"Ctrl++", QT_TRANSLATE_NOOP("Vorlath", "Zoom In")},
    {"Ctrl+=", QT_TRANSLATE_NOOP("Vorlath", "Zoom In")},
    {"Ctrl+-", QT_TRANSLATE_NOOP("Vorlath", "Zoom Out")},
    {"Ctrl+0", QT_TRANSLATE_NOOP("Vorlath", "Actual Size")},
    {"Ctrl+9", QT_TRANSLATE_NOOP("Vorlath", "Fit to Window")},
    {"Ctrl+Shift+C", QT_TRANSLATE_NOOP("Vorlath", "Copy Image")},
    {"Ctrl+Shift+V", QT_TRANSLATE_NOOP("Vorlath", "Paste Image as Arena")},
    {"Ctrl+C", QT_TRANSLATE_NOOP("Vorlath", "copy the selection, or the whole arena")},
    {"Ctrl+X", QT_TRANSLATE_NOOP("Vorlath", "cut the selection: copy it, then fill it with lava")},
    {"Ctrl+V", QT_TRANSLATE_NOOP("Vorlath", "hold the copied cells as a stamp")},
    {"Del", QT_TRANSLATE_NOOP("Vorlath", "fill the selection with lava")},
    {"Ctrl+A", QT_TRANSLATE_NOOP("Vorlath", "select the whole arena")},
    {"X", QT_TRANSLATE_NOOP("Vorlath", "flip the held stamp left-right")},
    {"Y", QT_TRANSLATE_NOOP("Vorlath", "flip the held stamp top-bottom")},
    {"Z", QT_TRANSLATE_NOOP("Vorlath", "turn the held stamp clockwise")},
    {"Shift+Z", QT_TRANSLATE_NOOP("Vorlath", "turn the held stamp counter-clockwise")},
    {"Ctrl + wheel", QT_TRANSLATE_NOOP("Vorlath", "zoom in or out about the pointer")},
    {"Wheel", QT_TRANSLATE_NOOP("Vorlath", "scroll the arena when it is larger than its view")},
    {"Space + drag", QT_TRANSLATE_NOOP("Vorlath", "pan the arena")},
    {"Left button",
     QT_TRANSLATE_NOOP("Vorlath", "paint the chosen type; hold and move to paint on")},
    {"Right button", QT_TRANSLATE_NOOP("Vorlath", "paint lava; hold and move to paint on")},
    {"Shift + click", QT_TRANSLATE_NOOP("Vorlath", "a straight line from the square painted last")},
    {"Middle click", QT_TRANSLATE_NOOP("Vorlath", "pick the type of the square")},
    {"Alt + left click", QT_TRANSLATE_NOOP("Vorlath", "pick the type of the square")},
};

// Each row of the table: the indent, the keys, a tab, the action.
constexpr QLatin1String KeyRowIndent("   ");

} // namespace

QStringList HelpLines() {
    const QString map = QString::fromLatin1(MapVersion);
    const QString site = QString::fromLatin1(WebSite);
    QStringList lines{
        Texts::tr("> EDITING ARENA:"),
        Texts::tr("   Pick terrain type by clicking on the types on the right of window."),
        Texts::tr(
            "   Clicking with left mouse button uses the selected type, clicking with right button "
            "uses lava."),
        Texts::tr("   - Brush"),
        Texts::tr("        - click on the squares you want to change."),
        Texts::tr("        - move the mouse with pressed button to edit other squares"),
        Texts::tr("        Brush size can be changed"),
        Texts::tr("   - Flood fill - fills all connected squares of the same type."),
        Texts::tr("   - Reset - sets all squares to lava"),
        Texts::tr("   - Fill All - sets all squares to currently selected type"),
        QString(),
        Texts::tr("> SOME TERRAIN TYPES"),
        Texts::tr(
            "   - REVIVE - defines the places where players spawn on start and revive (dm mode)."),
        Texts::tr("     If no revive areas are placed on map, players will spawn in random places "
                  "(in lava "
                  "too) - not recommended"),
        Texts::tr("   - ICE - has no special effect in %1. Deals damage like lava. We are planning "
                  "to add features to it in later versions.")
            .arg(map),
        Texts::tr("   - SPECIAL - creates a rune healing all players nearby."),
        Texts::tr("  TOO MANY PILLARS CAN CAUSE LAG IN GAME."),
        QString(),
        Texts::tr("> USING ARENAS IN GAME"),
        Texts::tr("   - Paint arena or load it from file."),
        Texts::tr("   - Set current window (maximize) WC3"),
        Texts::tr("   - Press F2 to enter the code."),
        Texts::tr("   Dont press any keys while code is typed."),
        Texts::tr("   - Press F2 again to abort typing (careful, if used in game this can cause "
                  "incorrect "
                  "loading)"),
        QString(),
        Texts::tr("> FILES"),
        Texts::tr("   File options can be found in menu File or executed with the buttons."),
        Texts::tr("   File extension is .vrl"),
        QString(),
        Texts::tr("   - New - starts a new, empty arena (doesnt save previous one)"),
        Texts::tr("   - Load - opens an arena from selected file"),
        Texts::tr("   - Save As - saved the arena to a new file (you choose name)"),
        Texts::tr("   - Save - saves the currently edited file"),
        QString(),
        Texts::tr("> OTHER"),
        Texts::tr(
            "   - Terrain Style - defines which style (set of terrain tiles) will be used in game "
            "(default random)"),
        Texts::tr(
            "   - Pillar Style - defines which style (set of pillar types) will be used in game "
            "(default random)"),
        Texts::tr("   - Description - has no effect on the arena in game. Its the info about arena "
                  "stored in "
                  "files."),
        QString(),
        Texts::tr("> VERSION"),
        Texts::tr("   High resolution custom terrains work in version %1 and higher.").arg(map),
        QString(),
        Texts::tr("   Updates of the editor are published at %1").arg(site),
        Texts::tr("   Please download the editor only from %1.").arg(site),
        QString(),
        Texts::tr("> MORE PAINTING TOOLS AND KEYS"),
        Texts::tr("   - Mirror left-right, Mirror top-bottom (menu Edit) - everything you paint is "
                  "painted "
                  "on the other side too;"),
        Texts::tr(
            "     both together give four-way symmetry. Thin lines over the arena show the axes."),
        Texts::tr(
            "   - Middle click, or Alt + left click, on the arena picks the terrain type of that "
            "square."),
        Texts::tr(
            "   - Shift + click paints a straight line from the square painted last to the one "
            "clicked."),
        Texts::tr(
            "   - Export image (menu File) saves a PNG picture of the arena to share with other "
            "players."),
        Texts::tr(
            "     The name always ends in .png (victim.vrl becomes victim.vrl.png), and the editor "
            "asks before it replaces a file."),
        Texts::tr(
            "   - Keys: Ctrl+N New, Ctrl+O Load, Ctrl+S Save, Ctrl+Shift+S Save As, F1 this help."),
        Texts::tr(
            "     1 to 7 pick the terrain types in the order of the list, [ and ] change the brush "
            "size,"),
        Texts::tr(
            "     B picks the brush and G the flood fill. These keys, Ctrl+Z and Ctrl+Y type and "
            "undo text"),
        Texts::tr(
            "     while the description has the focus; a click on the arena, a swatch or a tool "
            "gives them back."),
        Texts::tr(
            "   - The description takes Western European characters only (Windows-1252), and a "
            "line break"),
        Texts::tr("     counts as two of its 50 characters."),
        QString(),
        Texts::tr("> WHERE F2 TYPES"),
        Texts::tr("   - F2 types only into the window that is active when you press it, the game "
                  "window."),
        Texts::tr("     If that window loses the focus or closes, the typing stops and a message "
                  "says so."),
        QString(),
        Texts::tr("> OPENING ARENA FILES"),
        Texts::tr("   - Double-click a .vrl file, or drop one on the window. A file opened while "
                  "the editor "
                  "runs"),
        Texts::tr("     opens in the running editor, which comes to the front."),
        QString(),
        Texts::tr("> UNSAVED WORK AND RECENT FILES"),
        Texts::tr("   Unsaved work is kept when the editor is closed, crashes or loses power."),
        Texts::tr("   Restore Unsaved Arena (menu File) brings it back."),
        Texts::tr("   - Open Recent (menu File) lists the last 8 arena files loaded or saved."),
        Texts::tr("     A file that no longer opens is taken off the list; Clear Recent Files "
                  "empties it."),
        Texts::tr(
            "   - Restore Unsaved Arena brings back the arena, styles, description, file name and "
            "status,"),
        Texts::tr("     as one step that Undo takes back. Saving the work removes the kept copy."),
        QString(),
        Texts::tr("> UNDO AND REDO"),
        Texts::tr(
            "   - Undo and Redo (menu Edit) take back and bring back one step at a time: a stroke "
            "from press"),
        Texts::tr(
            "     to release, a flood fill, Reset, Fill All, a change of a style, New, a load and "
            "Restore Unsaved Arena."),
        Texts::tr(
            "     Undoing back to what the file holds shows SAVED again. The description undoes "
            "its own text"),
        Texts::tr("     with the same keys while it has the focus."),
        QString(),
        Texts::tr("> TOOLS"),
        Texts::tr("   Pick a tool with its button on the right, in menu Tools, or with its key:"),
        Texts::tr("   - B Brush, G Flood fill, S Select,"),
        Texts::tr("   - L Line, R Rectangle, Shift+R Filled rectangle, E Ellipse, Shift+E Filled "
                  "ellipse."),
        Texts::tr("   Shapes: press on the arena, drag, release. The shape shows see-through while "
                  "you drag"),
        Texts::tr(
            "   and is painted on release with the brush size and the mirrors; one undo takes "
            "it back."),
        Texts::tr("   - Hold Shift while dragging for a square, a circle, or a line at 0, 45 or 90 "
                  "degrees."),
        Texts::tr("   - Esc while dragging cancels the shape. The right button paints lava."),
        Texts::tr("   A quick drag with the brush paints every square on its way, with no gaps."),
        Texts::tr(
            "   The squares a click would paint are outlined under the pointer (one square for "
            "the"),
        Texts::tr(
            "   flood fill, Select and the shapes). The outline is never in exported images."),
        QString(),
        Texts::tr("> VIEW AND ZOOM"),
        Texts::tr("   The window can be resized; the arena takes the room. Menu View:"),
        Texts::tr("   - Zoom In (Ctrl++ or Ctrl+wheel up), Zoom Out (Ctrl+- or Ctrl+wheel down),"),
        Texts::tr("   - Actual Size (Ctrl+0), Fit to Window (Ctrl+9). The zoom is shown beside "
                  "Borders on."),
        Texts::tr("   - When the arena is larger than the window, the wheel scrolls and Space+drag "
                  "pans."),
        QString(),
        Texts::tr("> FROM A SHELL"),
        Texts::tr(
            "   - vorlath FILE opens FILE at start; vorlath -- FILE also opens a FILE whose name "
            "starts with -."),
        Texts::tr(
            "   - vorlath --help prints the usage. A file given while the editor runs opens in "
            "that editor."),
        QString(),
        Texts::tr("> PICTURES AND STAMPS"),
        Texts::tr("   - Copy Image (Ctrl+Shift+C) puts the arena's picture on the clipboard; Paste "
                  "Image as Arena (Ctrl+Shift+V),"),
        Texts::tr("     Import image (menu File) or a .png/.bmp dropped on the window reads a "
                  "picture back as the arena."),
        Texts::tr("   - Select (S): drag on the arena to select; Esc clears. Ctrl+C copies the "
                  "selection (or the arena),"),
        Texts::tr("     Ctrl+X cuts, Delete fills it with lava, Ctrl+A selects all. Ctrl+V holds a "
                  "stamp: click to place it,"),
        Texts::tr("     X and Y flip it, Z and Shift+Z turn it, Esc or a right click drops it. "
                  "Mirrors apply."),
        QString(),
        Texts::tr("> KEYS AND MOUSE"),
    };
    for (const KeyRow& row : KeyTable)
        lines.append(KeyRowIndent + QString::fromUtf8(row.Key) + u'\t' + Texts::tr(row.Action));
    return lines;
}

QString HelpText() {
    return HelpLines().join(u'\n');
}

} // namespace vorlath
