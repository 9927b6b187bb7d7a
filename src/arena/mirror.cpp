#include "arena/mirror.h"

#include <algorithm>

namespace vorlath {

MirrorPlaces MirrorPlacesOf(CellPos cell, MirrorModes modes) {
    MirrorPlaces places;
    const auto add = [&places](CellPos place) {
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.Cells[places.Count++] = place;
    };
    const CellPos acrossColumns{MirrorIndex(cell.Column), cell.Row};
    const CellPos acrossRows{cell.Column, MirrorIndex(cell.Row)};
    add(cell);
    if (modes.LeftRight)
        add(acrossColumns);
    if (modes.TopBottom)
        add(acrossRows);
    if (modes.LeftRight && modes.TopBottom)
        add({acrossColumns.Column, acrossRows.Row});
    return places;
}

} // namespace vorlath
