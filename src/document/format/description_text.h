#pragma once

#include "document/format/arena_record.h"

#include <string>
#include <string_view>

namespace vorlath {

// The description as the memo holds it (UTF-16, "\n" line breaks) and as the
// record holds it (Windows-1252, CR LF line breaks, zero bytes after the text).

// Fills the whole area: the text converted, at most 750 bytes, then zero bytes.
// A full area has no terminating zero. Each "\n" becomes CR LF; a line break
// that no longer fits as a whole pair is left out with what follows. A
// character the code page lacks is stored as '?'.
void StoreDescription(std::u16string_view text, DescriptionArea area);

// Whether the area can hold every character of text as it is: each one in the
// code page, none of them the zero character, which would end the text. Half
// of a surrogate pair never can.
bool IsStorableDescription(std::u16string_view text);

// The bytes text takes in the area, however many: one a character, two a "\n".
std::size_t StoredDescriptionLength(std::u16string_view text);

// The description as a text box shows it: CR LF and a lone CR left in a
// loaded text break the line as "\n" does.
std::u16string ShownDescription(std::u16string_view text);

// The text up to the first zero byte, or all 750 bytes when there is none. CR
// LF and a lone LF become "\n"; any other CR is kept, so that what a file holds
// is stored back unchanged, but for a lone LF, which comes back as CR LF.
std::u16string LoadDescription(ConstDescriptionArea area);

} // namespace vorlath
