#pragma once

#include <array>
#include <string_view>

namespace vorlath {

// The pillar warning shows while more pillars than this stand on the arena.
inline constexpr int PillarLimit = 15;

inline constexpr std::string_view NoReviveWarningText = "No revive areas defined.";

// Room for "Too many pillars (" + any 32-bit number + ") can cause lag.".
using PillarWarningBuffer = std::array<char, 64>;

// Formats the pillar warning for the given count into buffer; the returned
// view points into it.
std::string_view FormatPillarWarning(int pillarCount, PillarWarningBuffer& buffer);

} // namespace vorlath
