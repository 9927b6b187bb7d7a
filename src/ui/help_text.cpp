#include "ui/help_text.h"

#include "ui/program_settings.h"

namespace vorlath {

QStringList HelpLines() {
    const QString map = QString::fromLatin1(MapVersion);
    const QString site = QString::fromLatin1(WebSite);
    return {
        "> EDITING ARENA:",
        "   Pick terrain type by clicking on the types on the right of window.",
        "   Clicking with left mouse button uses the selected type, clicking with right button "
        "uses lava.",
        "   - Brush",
        "        - click on the squares you want to change.",
        "        - move the mouse with pressed button to edit other squares",
        "        Brush size can be changed",
        "   - Flood fill - fills all connected squares of the same type.",
        "   - Reset - sets all squares to lava",
        "   - Fill All - sets all squares to currently selected type",
        "",
        "> SOME TERRAIN TYPES",
        "   - REVIVE - defines the places where players spawn on start and revive (dm mode).",
        "     If no revive areas are placed on map, players will spawn in random places (in lava "
        "too) - not recommended",
        "   - ICE - has no special effect in " + map +
            ". Deals damage like lava. We are planning to add features to it in later versions.",
        "   - SPECIAL - creates a rune healing all players nearby.",
        "  TOO MANY PILLARS CAN CAUSE LAG IN GAME.",
        "",
        "> USING ARENAS IN GAME",
        "   - Paint arena or load it from file.",
        "   - Set current window (maximize) WC3",
        "   - Press F2 to enter the code.",
        "   Dont press any keys while code is typed.",
        "   - Press F2 again to abort typing (careful, if used in game this can cause incorrect "
        "loading)",
        "",
        "> FILES",
        "   File options can be found in menu File or executed with the buttons.",
        "   File extension is .vrl",
        "",
        "   - New - starts a new, empty arena (doesnt save previous one)",
        "   - Load - opens an arena from selected file",
        "   - Save As - saved the arena to a new file (you choose name)",
        "   - Save - saves the currently edited file",
        "",
        "> OTHER",
        "   - Terrain Style - defines which style (set of terrain tiles) will be used in game "
        "(default random)",
        "   - Pillar Style - defines which style (set of pillar types) will be used in game "
        "(default random)",
        "   - Description - has no effect on the arena in game. Its the info about arena stored in "
        "files.",
        "",
        "> VERSION",
        "   High resolution custom terrains work in version " + map + " and higher.",
        "",
        "   Updates of the editor are published at " + site,
        "   Please download the editor only from " + site + ".",
        "",
        "> MORE PAINTING TOOLS AND KEYS",
        "   - Mirror left-right, Mirror top-bottom (menu Edit) - everything you paint is painted "
        "on the other side too;",
        "     both together give four-way symmetry. Thin lines over the arena show the axes.",
        "   - Middle click, or Alt + left click, on the arena picks the terrain type of that "
        "square.",
        "   - Shift + click paints a straight line from the square painted last to the one "
        "clicked.",
        "   - Export image (menu File) saves a PNG picture of the arena to share with other "
        "players.",
        "     The name always ends in .png (victim.vrl becomes victim.vrl.png), and the editor "
        "asks before it replaces a file.",
        "   - Keys: Ctrl+N New, Ctrl+O Load, Ctrl+S Save, Ctrl+Shift+S Save As, F1 this help.",
        "     1 to 7 pick the terrain types in the order of the list, [ and ] change the brush "
        "size,",
        "     B picks the brush and G the flood fill. These keys, Ctrl+Z and Ctrl+Y type and "
        "undo text",
        "     while the description has the focus; a click on the arena, a swatch or a tool "
        "gives them back.",
        "   - The description takes Western European characters only (Windows-1252), and a "
        "line break",
        "     counts as two of its 50 characters.",
        "",
        "> WHERE F2 TYPES",
        "   - F2 types only into the window that is active when you press it, the game window.",
        "     If that window loses the focus or closes, the typing stops and a message says so.",
        "",
        "> OPENING ARENA FILES",
        "   - Double-click a .vrl file, or drop one on the window. A file opened while the editor "
        "runs",
        "     opens in the running editor, which comes to the front.",
        "",
        "> UNSAVED WORK AND RECENT FILES",
        "   Unsaved work is kept when the editor is closed, crashes or loses power.",
        "   Restore Unsaved Arena (menu File) brings it back.",
        "   - Open Recent (menu File) lists the last 8 arena files loaded or saved.",
        "",
        "> TOOLS",
        "   Pick a tool with its button on the right, in menu Tools, or with its key:",
        "   - B Brush, G Flood fill, S Select,",
        "   - L Line, R Rectangle, Shift+R Filled rectangle, E Ellipse, Shift+E Filled ellipse.",
        "",
        "> PICTURES AND STAMPS",
        "   - Copy Image (Ctrl+Shift+C) puts the arena's picture on the clipboard; Paste Image as "
        "Arena (Ctrl+Shift+V),",
        "     Import image (menu File) or a .png/.bmp dropped on the window reads a picture back "
        "as the arena.",
        "   - Select (S): drag on the arena to select; Esc clears. Ctrl+C copies the selection (or "
        "the arena),",
        "     Ctrl+X cuts, Delete fills it with lava, Ctrl+A selects all. Ctrl+V holds a stamp: "
        "click to place it,",
        "     X and Y flip it, Z and Shift+Z turn it, Esc or a right click drops it. Mirrors apply.",
    };
}

QString HelpText() {
    return HelpLines().join(u'\n');
}

} // namespace vorlath
