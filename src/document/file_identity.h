#pragma once

#include <QString>

namespace vorlath {

// True when a and b name one file: when both exist, the same file of the
// same volume (device and inode; on Windows the volume serial number and the
// file index), through any links; otherwise the same cleaned absolute path,
// in any letter case on Windows. Relative paths are taken from the current
// folder.
bool SameFile(const QString& a, const QString& b);

} // namespace vorlath
