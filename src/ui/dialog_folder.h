#pragma once

#include <QString>

namespace vorlath {

// The folder a file dialog starts in: preferred (a folder relative to the
// current folder, "arenas") when it exists; else the folder a dialog last
// chose a file in, kept in the settings; else the user's documents folder.
QString DialogStartFolder(const QString& preferred);

// Keeps the folder of a file chosen in a dialog for the next start.
void RememberDialogFolder(const QString& chosenFile);

} // namespace vorlath
