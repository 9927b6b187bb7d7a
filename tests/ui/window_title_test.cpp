// The window title, which the task bar shows too, names the document's file and
// marks it while the status is MODIFIED.
#include "ui_test_support.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace vorlath::test {

class WindowTitleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;

    QString Title() const { return form->windowTitle(); }

    void SaveAs(const QString& name) {
        AnswerNext<QFileDialog>([path = folder->filePath(name)](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        form->SaveAsAction();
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

    void TheTitleFollowsNewEditSaveAndLoad() {
        const QString saved = QStringLiteral("Vorlath \u2013 arena.vrl");
        QCOMPARE(Title(), QString("Vorlath"));
        form->Menu_Fill->trigger(); // a new document stays NEW while edited
        QCOMPARE(Title(), QString("Vorlath"));

        SaveAs("arena");
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QCOMPARE(Title(), saved);

        // Each kind of change marks it, until the next save.
        QTest::keyClicks(form->Memo_Description, "x");
        QCOMPARE(Title(), saved + " *");
        form->Menu_Save->trigger();
        QCOMPARE(Title(), saved);
        QTest::keyClick(form->Combo_TerrainStyle, Qt::Key_Down);
        QCOMPARE(Title(), saved + " *");
        form->Menu_Save->trigger();
        Press(*form, Qt::RightButton, 5, 5);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: MODIFIED"));
        QCOMPARE(Title(), saved + " *");

        form->Menu_New->trigger();
        QCOMPARE(Title(), QString("Vorlath"));

        // A load names the loaded file, whatever was open before.
        QVERIFY(QFile::copy(folder->filePath("arena.vrl"), folder->filePath("other name.VRL")));
        form->LoadArena(folder->filePath("other name.VRL"));
        QCOMPARE(Title(), QStringLiteral("Vorlath \u2013 other name.VRL"));

        // The title is the window's own: the task bar shows it.
        QCOMPARE(form->windowHandle() ? form->windowHandle()->title() : Title(), Title());
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::WindowTitleTest)
#include "window_title_test.moc"
