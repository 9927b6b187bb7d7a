#pragma once

#include <cstdint>

namespace vorlath {

// The Windows ANSI code page of the game's players, in which arena files hold
// their text.

// The character a byte stands for. The five bytes the code page leaves
// undefined stand for the control characters of the same value, as Windows
// reads them, so that they survive a load and a save.
char32_t FromWindows1252(std::uint8_t byte);

// The byte for a character, or '?' for one the code page lacks.
std::uint8_t ToWindows1252(char32_t character);

// Whether the code page holds the character, so that ToWindows1252 gives its
// own byte for it.
bool InWindows1252(char32_t character);

} // namespace vorlath
