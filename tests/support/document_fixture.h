#pragma once

#include "arena/arena.h"
#include "document/arena_editor.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace vorlath::test {

// An editor just after start-up: every cell Unset, then New. Files go to a
// temporary folder of the test's own. The document's commands go through the
// editor, so that its status follows as the window shows it.
class DocumentFixture : public ::testing::Test {
  protected:
    DocumentFixture() {
        document.AddListener(reports);
        document.New();
    }
    ~DocumentFixture() override { document.RemoveListener(reports); }

    QString PathOf(const QString& name) const { return folder.filePath(name); }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Counts the cells the editor reports changed.
    class CellCounter : public EditorListener {
      public:
        void EditorChanged(const EditorReport& report) override {
            changedCells += report.Cells.Size();
        }
        int changedCells = 0;
    };

    QTemporaryDir folder;
    ArenaEditor document;
    Arena& arena = document.EditableArena();
    CellCounter reports;
};

} // namespace vorlath::test
