#include "document/format/description_text.h"

#include "document/format/windows1252.h"

#include <algorithm>

namespace vorlath {

namespace {
constexpr std::uint8_t CarriageReturn = '\r';
constexpr std::uint8_t LineFeed = '\n';

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}
} // namespace

void StoreDescription(std::u16string_view text, DescriptionArea area) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\n') {
            if (area.size() - length < 2)
                break;
            area[length++] = CarriageReturn;
            area[length++] = LineFeed;
            continue;
        }
        if (length == area.size())
            break;
        char32_t character = unit;
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            character = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[++i] - 0xDC00);
        area[length++] = ToWindows1252(character);
    }
    std::fill(area.begin() + static_cast<std::ptrdiff_t>(length), area.end(), std::uint8_t{0});
}

bool IsStorableDescription(std::u16string_view text) {
    // Surrogates lie outside the code page, so each half fails on its own.
    return std::all_of(text.begin(), text.end(),
                       [](char16_t unit) { return unit != 0 && InWindows1252(unit); });
}

std::size_t StoredDescriptionLength(std::u16string_view text) {
    return text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n'));
}

std::u16string ShownDescription(std::u16string_view text) {
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            shown += u'\n';
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::u16string LoadDescription(ConstDescriptionArea area) {
    const auto end = std::find(area.begin(), area.end(), std::uint8_t{0});
    std::u16string text;
    text.reserve(static_cast<std::size_t>(end - area.begin()));
    for (auto it = area.begin(); it != end; ++it) {
        if (*it == CarriageReturn && it + 1 != end && *(it + 1) == LineFeed) {
            text += u'\n';
            ++it;
        } else {
            // Every character of the code page lies in the Basic Multilingual Plane.
            text += static_cast<char16_t>(FromWindows1252(*it));
        }
    }
    return text;
}

} // namespace vorlath
