// Arena files opened from outside the window: the program's argument, and a
// file dropped on the window.
#include "ui_test_support.h"

#include "ui/command_line.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace vorlath::test {

namespace {

// A whole arena file: all Revive, terrain style 2, description "dropped".
QByteArray ReviveArenaFile() {
    QByteArray bytes(2964, '\0');
    bytes[0] = 3;
    bytes[4] = 2;
    bytes.replace(12, 2113, QByteArray(2112, 'L') + char(72));
    bytes.replace(2212, 7, "dropped");
    return bytes;
}

} // namespace

class OpenFromOutsideTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;

    QString FileName() const { return form->Label_FileName->text(); }
    QString Status() const { return form->Label_FileStatus->text(); }
    bool Loaded() const { return form->ArenaState().Counts()[Revive] == CellTotal; }

    // Drags data over target and drops it there, as the window system delivers
    // a drop; whether the drag was taken.
    bool Drop(QWidget* target, QMimeData* data) {
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // The load waits for the end of the drop.
        QCoreApplication::sendPostedEvents();
        return drop.isAccepted();
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    void cleanup() {
        form.reset();
        folder.reset();
    }

    void TheArgumentsAreRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{} << true << QString();
        QTest::newRow("a file") << QStringList{"arena.vrl"} << true << "arena.vrl";
        QTest::newRow("a path with spaces")
            << QStringList{"/home/a b/c.vrl"} << true << "/home/a b/c.vrl";
        QTest::newRow("a name starting with a dash, as a path")
            << QStringList{"./-odd.vrl"} << true << "./-odd.vrl";
        QTest::newRow("two files") << QStringList{"a.vrl", "b.vrl"} << false << QString();
        QTest::newRow("a long option") << QStringList{"--help"} << false << QString();
        QTest::newRow("a short option") << QStringList{"-h"} << false << QString();
        QTest::newRow("a lone dash") << QStringList{"-"} << false << QString();
        QTest::newRow("an option and a file")
            << QStringList{"-v", "arena.vrl"} << false << QString();
    }
    void TheArgumentsAreRead() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        QFETCH(QString, file);
        const CommandLine commandLine = ReadCommandLine(arguments);
        QCOMPARE(commandLine.Valid, valid);
        QCOMPARE(commandLine.File.value_or(QString()), file);
        QCOMPARE(commandLine.File.has_value(), !file.isEmpty());
    }

    // What the program does with its argument once the window is up.
    void TheFileOfTheArgumentOpensAsLoadWould_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("loads");
        QTest::newRow("a good file") << ReviveArenaFile() << true << true;
        QTest::newRow("a short file") << ReviveArenaFile().left(2963) << true << false;
        QTest::newRow("a missing file") << QByteArray() << false << false;
    }
    void TheFileOfTheArgumentOpensAsLoadWould() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QFETCH(bool, loads);
        const QString path = folder->filePath("given.vrl");
        if (exists)
            WriteFile(path, bytes);
        QString message;
        if (!loads) {
            AnswerNext<QMessageBox>([&message](QMessageBox* box) {
                message = box->text();
                box->accept();
            });
        }
        form->ShowAndOpen(path);
        QVERIFY(form->isVisible());
        QCOMPARE(Loaded(), loads);
        if (loads) {
            QCOMPARE(FileName(), "File: " + path);
            QCOMPARE(Status(), QString("Status: SAVED"));
            QCOMPARE(form->Memo_Description->toPlainText(), QString("dropped"));
            QCOMPARE(form->windowTitle(), QStringLiteral("Vorlath \u2013 given.vrl"));
        } else {
            QCOMPARE(message, "Failed to read file: " + path);
            QCOMPARE(FileName(), QString("File: <new file>"));
            QCOMPARE(Status(), QString("Status: NEW"));
            QCOMPARE(form->windowTitle(), QString("Vorlath"));
        }
    }

    // The file of the argument is where the history begins: Ctrl+Z has
    // nothing to take back to, not the empty arena of start-up.
    void TheFileOfTheArgumentBeginsTheHistory() {
        const QString path = folder->filePath("given.vrl");
        WriteFile(path, ReviveArenaFile());
        form->ShowAndOpen(path);
        QVERIFY(Loaded());
        const ArenaGrid loaded = form->ArenaState().Grid();
        QVERIFY(!form->Menu_Undo->isEnabled());
        form->Menu_UndoClick();
        QCOMPARE(form->ArenaState().Grid(), loaded);
        QCOMPARE(FileName(), "File: " + path);
        QCOMPARE(Status(), QString("Status: SAVED"));
    }

    void WithoutAnArgumentTheWindowOpensANewArena() {
        form->ShowAndOpen(std::nullopt);
        QVERIFY(form->isVisible());
        QCOMPARE(Status(), QString("Status: NEW"));
    }

    void AnArenaFileDroppedOnTheWindowIsLoaded_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("onMemo");
        QTest::addColumn<bool>("loads");
        QTest::newRow(".vrl on the window") << QStringList{"drop.vrl"} << false << true;
        QTest::newRow(".VRL on the window") << QStringList{"DROP.VRL"} << false << true;
        QTest::newRow(".vrl on the memo") << QStringList{"drop.vrl"} << true << true;
        QTest::newRow(".txt on the window") << QStringList{"drop.txt"} << false << false;
        QTest::newRow(".txt on the memo") << QStringList{"drop.txt"} << true << false;
        QTest::newRow("no extension") << QStringList{"vrl"} << false << false;
        QTest::newRow("two arena files") << QStringList{"a.vrl", "b.vrl"} << false << false;
    }
    void AnArenaFileDroppedOnTheWindowIsLoaded() {
        QFETCH(QStringList, names);
        QFETCH(bool, onMemo);
        QFETCH(bool, loads);
        QList<QUrl> urls;
        for (const QString& name : names) {
            // Every file holds a whole arena: only the name decides.
            WriteFile(folder->filePath(name), ReviveArenaFile());
            urls << QUrl::fromLocalFile(folder->filePath(name));
        }
        // File managers offer the names as text too.
        QMimeData data;
        data.setUrls(urls);
        data.setText(QUrl::toStringList(urls).join(u'\n'));
        QWidget* target = onMemo ? form->Memo_Description->viewport() : form.get();
        QCOMPARE(Drop(target, &data), loads);
        QCOMPARE(Loaded(), loads);
        QCOMPARE(FileName(),
                 loads ? "File: " + folder->filePath(names.front()) : QString("File: <new file>"));
        QCOMPARE(form->Memo_Description->toPlainText(), loads ? QString("dropped") : QString());
    }

    void ADropOfTextOrOfARemoteFileIsNotTaken() {
        QMimeData text;
        text.setText("drop.vrl");
        QVERIFY(!Drop(form.get(), &text));
        QMimeData remote;
        remote.setUrls({QUrl("https://example.org/drop.vrl")});
        QVERIFY(!Drop(form.get(), &remote));
        QCOMPARE(Status(), QString("Status: NEW"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::OpenFromOutsideTest)
#include "open_from_outside_test.moc"
