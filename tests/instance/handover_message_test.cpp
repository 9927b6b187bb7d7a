// The message that hands a path to the running editor, read as the bytes of
// another process: whatever arrives is checked before it is used.
#include "instance/handover_message.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlath::instance {
namespace {

using State = DecodedHandover::State;

std::string Header(std::uint32_t length, std::string_view tag = HandoverTag) {
    std::string header(tag);
    for (int shift = 0; shift < 32; shift += 8)
        header.push_back(static_cast<char>((length >> shift) & 0xFF));
    return header;
}

TEST(HandoverMessage, AWholeMessageGivesItsPathAndEveryPartOfItWaitsForMore) {
    const std::string paths[] = {"/a.vrl", "/home/j\xC3\xBC/arena \xF0\x9F\x98\x80.vrl",
                                 "/" + std::string(MaxHandedPathBytes - 1, 'x')};
    for (const std::string& path : paths) {
        const std::string message = EncodeHandover(path);
        EXPECT_EQ(message, Header(static_cast<std::uint32_t>(path.size())) + path);
        const DecodedHandover whole = DecodeHandover(message);
        EXPECT_EQ(whole.Result, State::Complete);
        EXPECT_EQ(whole.Path, path);
        // Bytes come in pieces, also cut inside a character.
        for (std::size_t size = 0; size < message.size(); ++size)
            EXPECT_EQ(DecodeHandover(message.substr(0, size)).Result, State::Incomplete)
                << "first " << size << " bytes";
    }
}

TEST(HandoverMessage, EverythingElseIsRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another tag", Header(6, "VRL2") + "/a.vrl"},
        {"a wrong first byte alone", "X"},
        {"an empty path", Header(0)},
        {"a length beyond the longest path", Header(MaxHandedPathBytes + 1)},
        {"a huge length", Header(0xFFFFFFFF)},
        {"the longest path and one more byte",
         Header(MaxHandedPathBytes + 1) + "/" + std::string(MaxHandedPathBytes, 'x')},
        {"bytes after the message", EncodeHandover("/a.vrl") + "X"},
        {"a second message after the first", EncodeHandover("/a.vrl") + EncodeHandover("/b.vrl")},
        {"a relative path", EncodeHandover("a.vrl")},
        {"a relative path seen early", Header(20) + "a"},
        {"a NUL inside", EncodeHandover(std::string("/a\0b.vrl", 8))},
        {"a line break inside", EncodeHandover("/a\nb.vrl")},
        {"DEL inside", EncodeHandover("/a\x7F.vrl")},
        {"a lone continuation byte", EncodeHandover("/a\x80.vrl")},
        {"an overlong slash", EncodeHandover("/a\xC0\xAF.vrl")},
        {"an overlong three-byte form", EncodeHandover("/a\xE0\x80\xAF.vrl")},
        {"a surrogate", EncodeHandover("/a\xED\xA0\x80.vrl")},
        {"beyond U+10FFFF", EncodeHandover("/a\xF4\x90\x80\x80.vrl")},
        {"a character cut at the end", EncodeHandover("/a\xC3")},
        {"Latin-1, not UTF-8", EncodeHandover("/j\xFC.vrl")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeHandover(c.bytes).Result, State::Invalid) << c.what;
}

} // namespace
} // namespace vorlath::instance
