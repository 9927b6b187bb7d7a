#include "instance/handover_message.h"

#include <algorithm>
#include <cstdint>

namespace vorlath::instance {

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool overlong =
            (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        if (overlong || surrogate || codePoint > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

bool IsAcceptablePath(std::string_view path) {
    if (path.empty() || path.size() > MaxHandedPathBytes || !IsValidUtf8(path))
        return false;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

std::string EncodeHandover(std::string_view path) {
    std::string message(HandoverTag);
    const auto length = static_cast<std::uint32_t>(path.size());
    for (int shift = 0; shift < 32; shift += 8)
        message.push_back(static_cast<char>((length >> shift) & 0xFF));
    message.append(path);
    return message;
}

DecodedHandover DecodeHandover(std::string_view received) {
    using State = DecodedHandover::State;
    const std::size_t tagBytes = std::min(received.size(), HandoverTag.size());
    if (received.substr(0, tagBytes) != HandoverTag.substr(0, tagBytes))
        return {State::Invalid, {}};
    if (received.size() < HandoverHeaderBytes)
        return {State::Incomplete, {}};
    std::uint32_t length = 0;
    for (int k = 3; k >= 0; --k)
        length = (length << 8) | static_cast<unsigned char>(received[HandoverTag.size() + k]);
    if (length == 0 || length > MaxHandedPathBytes)
        return {State::Invalid, {}};
    const std::string_view path = received.substr(HandoverHeaderBytes);
    if (path.size() > length)
        return {State::Invalid, {}};
    // A partial path is checked too, so that garbage is refused early;
    // a multi-byte character may still be cut at its end.
    if (path.size() < length)
        return {path.empty() || path.front() == '/' ? State::Incomplete : State::Invalid, {}};
    if (path.front() != '/' || !IsAcceptablePath(path))
        return {State::Invalid, {}};
    return {State::Complete, std::string(path)};
}

} // namespace vorlath::instance
