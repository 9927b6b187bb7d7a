#include "document/description_text.h"

#include "document/windows1252.h"

#include <algorithm>

namespace vorlath {

namespace {
constexpr std::uint8_t CarriageReturn = '\r';
constexpr std::uint8_t LineFeed = '\n';
} // namespace

void StoreDescription(QStringView text, DescriptionArea area) {
    std::size_t length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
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
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(unit, text[++i].unicode());
        area[length++] = ToWindows1252(character);
    }
    std::fill(area.begin() + length, area.end(), std::uint8_t{0});
}

QString LoadDescription(ConstDescriptionArea area) {
    const auto end = std::find(area.begin(), area.end(), std::uint8_t{0});
    QString text;
    text.reserve(end - area.begin());
    for (auto it = area.begin(); it != end; ++it) {
        if (*it == CarriageReturn && it + 1 != end && *(it + 1) == LineFeed) {
            text += u'\n';
            ++it;
        } else {
            // Every character of the code page lies in the Basic Multilingual Plane.
            text += QChar(static_cast<char16_t>(FromWindows1252(*it)));
        }
    }
    return text;
}

} // namespace vorlath
