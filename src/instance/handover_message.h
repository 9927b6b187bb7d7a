#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlath::instance {

// A path handed to the running editor comes from another process and is
// checked before it is used: bounded, valid UTF-8 without control characters.

// The longest path taken, in bytes of UTF-8.
inline constexpr std::size_t MaxHandedPathBytes = 4096;

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Whether path may be handed over: 1 to MaxHandedPathBytes bytes of valid
// UTF-8 without control characters (NUL, line breaks…).
bool IsAcceptablePath(std::string_view path);

// On the socket: a 4-byte tag, the path's length as 4 bytes little-endian,
// and the path. The receiver answers one byte, HandoverTaken, once it has
// taken the path; it closes the connection without a word otherwise.
inline constexpr std::string_view HandoverTag = "VRL1";
inline constexpr std::size_t HandoverHeaderBytes = 8;
inline constexpr char HandoverTaken = 'Y';

std::string EncodeHandover(std::string_view path);

struct DecodedHandover {
    enum class State { Incomplete, Complete, Invalid };
    State Result = State::Incomplete;
    std::string Path;
};

// What the bytes received so far on one connection hold. Invalid as soon as
// they cannot become a message with an acceptable absolute path ('/' first),
// or hold anything after it.
DecodedHandover DecodeHandover(std::string_view received);

} // namespace vorlath::instance
