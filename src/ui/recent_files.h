#pragma once

#include <QString>
#include <QStringList>

namespace vorlath {

// The arena files last loaded or saved, newest first, kept in the program's
// settings: every copy of the program shares them. A change shows in Listed()
// at once; the settings file is written a moment later by a thread of its
// own, so that no load or save waits for the disk, with every change made by
// then. Each write reads the stored list afresh first, so that what other
// copies added stays.
namespace recent_files {

inline constexpr int MaxCount = 8;

// The stored list, read afresh once every change made so far is written.
QStringList Paths();
// The list as this program last knew it, with its own changes: no disk access
// once known.
QStringList Listed();
// path becomes the newest; an older mention of the same file goes, and the
// oldest past MaxCount.
void Add(const QString& path);
void Remove(const QString& path);
void Clear();
// Returns once every change made so far is in the settings file.
void WaitForWrites();

} // namespace recent_files

} // namespace vorlath
