// File > Open Recent: its order, its limit, how each file shows, a file that
// no longer opens, clearing, the list kept across starts and shared by every
// copy; and the folder the file dialogs start in.
#include "ui_test_support.h"

#include "ui/recent_files.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>

namespace vorlath::test {

class RecentFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<TMainForm> form;

    // The menu as the user sees it when it opens.
    QList<QAction*> Items() {
        emit form->Menu_OpenRecent->aboutToShow();
        return form->Menu_OpenRecent->actions();
    }
    QStringList Names() {
        QStringList names;
        for (QAction* item : Items())
            if (item->objectName() == "Menu_RecentFile")
                names << item->text();
        return names;
    }
    QAction* Item(const QString& name) {
        for (QAction* item : Items())
            if (item->text() == name)
                return item;
        qFatal("no recent file %s", qPrintable(name));
    }
    QString Saved(const QString& name) {
        const QString path = folder->filePath(name);
        form->SaveArena(path);
        return path;
    }
    void Restart() {
        form.reset();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    // The folder the next Load dialog starts in; the dialog chooses choose, if given.
    QString LoadDialogFolder(const QString& choose = QString()) {
        QString shown;
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            shown = QDir(dialog->directory()).absolutePath();
            if (choose.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(choose);
            static_cast<QDialog*>(dialog)->accept();
        });
        form->LoadAction();
        return shown;
    }

  private slots:
    void init() {
        QSettings().clear();
        folder = std::make_unique<ScratchFolder>();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
    }
    void cleanup() {
        form.reset();
        folder.reset();
    }

    void TheLastEightFilesShowNewestFirst() {
        QVERIFY(Names().isEmpty());
        QVERIFY(!form->Menu_ClearRecent->isEnabled());
        for (int i = 1; i <= 10; ++i)
            Saved(QString("arena%1.vrl").arg(i));
        QCOMPARE(Names(), QStringList({"arena10.vrl", "arena9.vrl", "arena8.vrl", "arena7.vrl",
                                       "arena6.vrl", "arena5.vrl", "arena4.vrl", "arena3.vrl"}));
        QCOMPARE(Items().last(), form->Menu_ClearRecent);
        QVERIFY(Items()[8]->isSeparator());
        QVERIFY(form->Menu_ClearRecent->isEnabled());

        // A load of one in the list brings it to the top, once.
        QVERIFY(form->LoadArena(folder->filePath("arena5.vrl")));
        QCOMPARE(Names().mid(0, 3), QStringList({"arena5.vrl", "arena10.vrl", "arena9.vrl"}));
        QCOMPARE(Names().size(), 8);
        Restart();
        QCOMPARE(Names().mid(0, 3), QStringList({"arena5.vrl", "arena10.vrl", "arena9.vrl"}));
    }

    void ChoosingOneLoadsIt() {
        const QString path = Saved("chosen.vrl");
        form->Menu_Fill->trigger();
        Saved("other.vrl");
        Item("chosen.vrl")->trigger();
        QCOMPARE(form->Label_FileName->text(), "File: " + path);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QCOMPARE(Names(), QStringList({"chosen.vrl", "other.vrl"}));
    }

    // Menus take "&" as a shortcut mark and tooltips take markup as rich text.
    void NamesAndFoldersShowAsTheyAre() {
        QDir(folder->path()).mkdir("<b>R&D");
        form->SaveArena(folder->filePath("<b>R&D/a&b <i>.vrl"));
        QAction* item = Items().first();
        QCOMPARE(item->text(), QString("a&&b <i>.vrl"));
        QTextDocument tip;
        tip.setHtml(item->toolTip());
        QCOMPARE(tip.toPlainText(), QDir::toNativeSeparators(folder->filePath("<b>R&D")));
        QVERIFY(form->Menu_OpenRecent->toolTipsVisible());
    }

    void AFileThatNoLongerOpensIsTakenOff() {
        const QString gone = Saved("gone.vrl");
        Saved("kept.vrl");
        QFile::remove(gone);
        QString text;
        ReadNextMessage(&text);
        Item("gone.vrl")->trigger();
        QCOMPARE(text, "Failed to read file: " + gone);
        QCOMPARE(Names(), QStringList({"kept.vrl"}));
        QCOMPARE(form->Label_FileName->text(), "File: " + folder->filePath("kept.vrl"));
    }

    void ClearingEmptiesTheListForGood() {
        Saved("one.vrl");
        form->Menu_ClearRecent->trigger();
        QVERIFY(Names().isEmpty());
        QVERIFY(!form->Menu_ClearRecent->isEnabled());
        Restart();
        QVERIFY(Names().isEmpty());
    }

    // Every copy of the program reads and writes the same list.
    void FilesFromOutsideAndFromOtherCopiesAreListed() {
        const QString argument = Saved("argument.vrl");
        const QString other = Saved("other-copy.vrl");
        form->Menu_ClearRecent->trigger();
        form->ShowAndOpen(argument);
        recent_files::Add(other); // as another copy does
        QCOMPARE(Names(), QStringList({"other-copy.vrl", "argument.vrl"}));
        form->hide();
    }

    // The settings file is written behind the program's back: whoever reads
    // the stored list finds every change made before, in order, and what
    // another copy stored in between is kept.
    void TheStoredListFollowsEveryChange() {
        const QString first = Saved("first.vrl");
        const QString second = Saved("second.vrl");
        QVERIFY(form->LoadArena(first));
        QCOMPARE(recent_files::Paths().first(), first);

        for (int i = 0; i < 21; ++i)
            QVERIFY(form->LoadArena(i % 2 ? second : first));
        QCOMPARE(recent_files::Paths(), QStringList({first, second}));
        QCOMPARE(Names(), QStringList({"first.vrl", "second.vrl"}));

        const QString other = folder->filePath("other-copy.vrl");
        QSettings().setValue("RecentFiles", QStringList({other})); // as another copy does
        QVERIFY(form->LoadArena(second));
        recent_files::WaitForWrites();
        QCOMPARE(QSettings().value("RecentFiles").toStringList(), QStringList({second, other}));
    }

    void TheDialogsStartInArenasOrTheFolderLastUsed() {
        QCOMPARE(LoadDialogFolder(), QDir(folder->filePath("arenas")).absolutePath());

        // Started from a desktop menu: no arenas folder where it starts.
        QDir(folder->filePath("arenas")).removeRecursively();
        const QString documents = folder->filePath("documents");
        QDir().mkpath(documents);
        WriteFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs",
                  "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
        QCOMPARE(LoadDialogFolder(), documents);

        QDir().mkpath(folder->filePath("elsewhere"));
        const QString chosen = folder->filePath("elsewhere/chosen.vrl");
        form->SaveArena(chosen);
        LoadDialogFolder(chosen);
        QCOMPARE(form->Label_FileName->text(), "File: " + chosen);
        Restart();
        QCOMPARE(LoadDialogFolder(), folder->filePath("elsewhere"));
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::RecentFilesTest)
#include "recent_files_test.moc"
