#pragma once

#include "document/document_status.h"

#include <QString>

namespace vorlath {

// The main window's title, which the task bar shows too: "Vorlath" for a
// document without a file, else "Vorlath – " and the file's name, with " *"
// while the status is MODIFIED. The name shows as it is: "[*]" in it is
// escaped for the title.
QString WindowTitle(const DocumentStatus& status);

} // namespace vorlath
