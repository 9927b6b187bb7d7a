#include "document/format/description_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vorlath::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Area {
    std::array<std::uint8_t, record_layout::DescriptionSize> bytes{};
    DescriptionArea View() { return DescriptionArea(bytes); }
    // The stored text up to the first zero byte.
    Bytes Text() const {
        return Bytes(bytes.begin(), std::find(bytes.begin(), bytes.end(), std::uint8_t{0}));
    }
};

TEST(DescriptionTextTest, StoresWindows1252WithCrLfAndReadsItBack) {
    const std::u16string text = u"Café – naïve\n€5 “Æ” ÿ\n\ntab\there";
    Area area;
    area.bytes.fill(0xAA); // what the area held before is overwritten to its end
    StoreDescription(text, area.View());
    const Bytes expected = {'C',  'a',  'f',  0xE9, ' ', 0x96, ' ',  'n',  'a', 0xEF, 'v',  'e',
                            '\r', '\n', 0x80, '5',  ' ', 0x93, 0xC6, 0x94, ' ', 0xFF, '\r', '\n',
                            '\r', '\n', 't',  'a',  'b', '\t', 'h',  'e',  'r', 'e'};
    EXPECT_EQ(area.Text(), expected);
    EXPECT_TRUE(std::all_of(area.bytes.begin() + expected.size(), area.bytes.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(LoadDescription(area.View()), text);
}

TEST(DescriptionTextTest, CharactersTheCodePageLacksBecomeOneQuestionMarkEach) {
    Area area;
    StoreDescription(u"a日本😀b\u0100", area.View());
    EXPECT_EQ(area.Text(), (Bytes{'a', '?', '?', '?', 'b', '?'}));
}

TEST(DescriptionTextTest, EveryByteButZeroAndALoneLineFeedSurvivesALoadAndAStore) {
    Area original;
    // Bytes 1 to 255 without 10, then CR CR LF and a lone CR at the very end.
    std::size_t length = 0;
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\n')
            original.bytes[length++] = static_cast<std::uint8_t>(byte);
    for (const std::uint8_t byte : {'\r', '\r', '\n', 'x', '\r'})
        original.bytes[length++] = byte;
    Area stored;
    StoreDescription(LoadDescription(original.View()), stored.View());
    EXPECT_EQ(stored.bytes, original.bytes);

    Area loneLineFeed;
    loneLineFeed.bytes[0] = 'a';
    loneLineFeed.bytes[1] = '\n';
    EXPECT_EQ(LoadDescription(loneLineFeed.View()), u"a\n");
}

TEST(DescriptionTextTest, KeepsAtMost750BytesAndNeverHalfALineBreak) {
    struct Case {
        std::u16string text;
        std::size_t storedLength;
        std::uint8_t lastByte;
    };
    const Case cases[] = {
        {std::u16string(800, u'a'), 750, 'a'},
        {std::u16string(750, u'é'), 750, 0xE9},
        {std::u16string(748, u'a') + u"\nb", 750, '\n'},
        {std::u16string(749, u'a') + u"\nb", 749, 'a'},
        {std::u16string(749, u'a') + u"b", 750, 'b'},
    };
    for (const Case& c : cases) {
        Area area;
        StoreDescription(c.text, area.View());
        const Bytes text = area.Text();
        EXPECT_EQ(text.size(), c.storedLength) << c.text.size();
        EXPECT_EQ(text.back(), c.lastByte) << c.text.size();
    }
}

TEST(DescriptionTextTest, AnAreaWithoutAZeroByteGivesAll750Characters) {
    Area area;
    area.bytes.fill('z');
    EXPECT_EQ(LoadDescription(area.View()), std::u16string(750, u'z'));
    area.bytes[0] = 0;
    EXPECT_EQ(LoadDescription(area.View()), std::u16string());
}

TEST(DescriptionTextTest, OnlyCharactersTheAreaHoldsAsTheyAreAreStorable) {
    struct Case {
        std::u16string text;
        bool storable;
    };
    const Case cases[] = {
        {u"", true},
        {u"Café – naïve €5 “Æ” ÿ\n\tŠœŸ", true},
        {u"?", true},
        {u"\u0081\u008D\u008F\u0090\u009D", true}, // the five bytes Windows leaves undefined
        {u"\u0001\u001F\u007F", true},
        {u"Привет", false},
        {u"a\u0100", false},
        {u"\u2028", false},
        {u"😀", false},
        {std::u16string(1, u'\xD83D'), false}, // half a pair
        {std::u16string(1, u'\0'), false},     // would end the text
        {u"\u0080", false},                    // a C1 control that 0x80 does not stand for
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsStorableDescription(c.text), c.storable) << c.text.size();
    // Whatever bytes a file holds, the text read from them is storable.
    Area area;
    for (std::size_t i = 0; i < 255; ++i)
        area.bytes[i] = static_cast<std::uint8_t>(i + 1);
    EXPECT_TRUE(IsStorableDescription(LoadDescription(area.View())));
}

TEST(DescriptionTextTest, TheStoredLengthCountsEachLineBreakAsCrLf) {
    EXPECT_EQ(StoredDescriptionLength(u""), 0u);
    EXPECT_EQ(StoredDescriptionLength(u"ab\ncd\n\n"), 10u);
    EXPECT_EQ(StoredDescriptionLength(u"a\rb"), 3u);
    // Exactly what StoreDescription writes when it fits.
    const std::u16string text = std::u16string(700, u'x') + std::u16string(25, u'\n');
    Area area;
    StoreDescription(text, area.View());
    EXPECT_EQ(area.Text().size(), StoredDescriptionLength(text));
}

TEST(DescriptionTextTest, ATextBoxShowsEveryCarriageReturnAsALineBreak) {
    EXPECT_EQ(ShownDescription(u"a\rb\r\nc\nd\r"), u"a\nb\nc\nd\n");
    EXPECT_EQ(ShownDescription(u"\r\r\n"), u"\n\n");
}

} // namespace
} // namespace vorlath::test
