#include "arena/warnings.h"

#include <charconv>
#include <cstring>

namespace vorlath {

std::string_view FormatPillarWarning(int pillarCount, PillarWarningBuffer& buffer) {
    constexpr std::string_view prefix = "Too many pillars (";
    constexpr std::string_view suffix = ") can cause lag.";
    char* out = buffer.data();
    char* const end = buffer.data() + buffer.size();
    std::memcpy(out, prefix.data(), prefix.size());
    out += prefix.size();
    out = std::to_chars(out, end, pillarCount).ptr;
    std::memcpy(out, suffix.data(), suffix.size());
    out += suffix.size();
    return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

} // namespace vorlath
