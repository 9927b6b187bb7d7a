#include "document/format/windows1252.h"

#include <array>

namespace vorlath {

namespace {
constexpr std::uint8_t Unmapped = '?';

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};
constexpr std::uint8_t HighControlFirst = 0x80;
constexpr char32_t LatinFirst = 0xA0;
constexpr char32_t LatinLast = 0xFF;
} // namespace

char32_t FromWindows1252(std::uint8_t byte) {
    if (byte >= HighControlFirst && byte < HighControlFirst + HighControlRange.size())
        return HighControlRange[byte - HighControlFirst];
    return byte;
}

std::uint8_t ToWindows1252(char32_t character) {
    if (character < HighControlFirst || (character >= LatinFirst && character <= LatinLast))
        return static_cast<std::uint8_t>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character)
            return static_cast<std::uint8_t>(HighControlFirst + i);
    return Unmapped;
}

bool InWindows1252(char32_t character) {
    return character == Unmapped || ToWindows1252(character) != Unmapped;
}

} // namespace vorlath
