#pragma once

#include "arena/arena.h"
#include "document/document.h"
#include "support/document_hooks.h"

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
// temporary folder of the test's own.
class DocumentFixture : public ::testing::Test {
  protected:
    DocumentFixture() {
        hooks.document = &document;
        document.New();
    }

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

    QTemporaryDir folder;
    DocumentHooks hooks;
    Arena arena{hooks};
    Document document{arena};
};

} // namespace vorlath::test
