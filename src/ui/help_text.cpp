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
    };
}

QString HelpText() {
    return HelpLines().join(u'\n');
}

} // namespace vorlath
