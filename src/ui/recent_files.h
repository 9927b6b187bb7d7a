#pragma once

#include <QString>
#include <QStringList>

namespace vorlath {

// The arena files last loaded or saved, newest first, kept in the program's
// settings: every copy of the program shares them and reads them afresh.
namespace recent_files {

inline constexpr int MaxCount = 8;

QStringList Paths();
// path becomes the newest; an older mention of the same file goes, and the
// oldest past MaxCount.
void Add(const QString& path);
void Remove(const QString& path);
void Clear();

} // namespace recent_files

} // namespace vorlath
