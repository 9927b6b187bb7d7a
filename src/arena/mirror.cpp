#include "arena/mirror.h"

#include <algorithm>

namespace vorlath {

MirrorPlaces MirrorPlacesOf(CellPos cell, MirrorModes modes) {
    MirrorPlaces places;
    ForEachMirrorImage(modes, [&](bool acrossColumns, bool acrossRows) {
        const CellPos place{acrossColumns ? MirrorIndex(cell.Column) : cell.Column,
                            acrossRows ? MirrorIndex(cell.Row) : cell.Row};
        if (std::find(places.begin(), places.end(), place) == places.end())
            places.Cells[places.Count++] = place;
    });
    return places;
}

} // namespace vorlath
