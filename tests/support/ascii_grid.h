#pragma once

#include "arena/arena.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorlath::test {

// Letters of the ASCII-art fixtures: one per cell type.
inline CellType TypeOfLetter(char letter) {
    switch (letter) {
    case '.':
        return Lava;
    case 'l':
        return LavaPillar;
    case '#':
        return Platform;
    case 'p':
        return PlatformPillar;
    case 'R':
        return Revive;
    case 'I':
        return Ice;
    case 'S':
        return Special;
    default:
        return Unset;
    }
}

// Paints a picture onto the bottom-left corner of the arena. The picture is
// read as it looks: its last line is row 0, its first character column 0.
inline void PaintCorner(Arena& arena, const std::vector<std::string_view>& picture) {
    const int height = static_cast<int>(picture.size());
    for (int line = 0; line < height; ++line)
        for (int column = 0; column < static_cast<int>(picture[line].size()); ++column)
            arena.SetCell(column, height - 1 - line, TypeOfLetter(picture[line][column]));
}

// The bottom-left corner of the arena drawn the same way.
inline std::vector<std::string> DrawCorner(const Arena& arena, int width, int height) {
    static constexpr std::string_view letters = ".l#pRIS";
    std::vector<std::string> picture;
    for (int row = height - 1; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < width; ++column)
            line += letters[arena.Cell(column, row)];
        picture.push_back(line);
    }
    return picture;
}

} // namespace vorlath::test
