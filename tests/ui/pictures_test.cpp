// Pictures in and out through the window: Copy Image and Paste Image as Arena
// on the clipboard, Import image… and a dropped picture, each as one step; the
// memo keeps its own copy and paste.
#include "ui_test_support.h"

#include "arena/view/arena_drawing.h"
#include "arena/view/image_cells.h"
#include "arena/view/image_file.h"
#include "support/random_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>

#include <random>

namespace vorlath::test {

class PicturesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    QClipboard* Clipboard() const { return QGuiApplication::clipboard(); }
    const ArenaGrid& Grid() const { return form->ArenaState().Grid(); }
    bool CanUndo() const { return form->Menu_Undo->isEnabled(); }
    QString Status() const { return form->Label_FileStatus->text(); }

    // Single cells of random types all over the arena, painted with the brush.
    void PaintRandomCells(unsigned seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < 400; ++i) {
            form->SwatchClick(static_cast<CellType>(random() % TerrainTypeCount));
            const QPoint at = CellOrigin(static_cast<int>(random() % GridSize),
                                         static_cast<int>(random() % GridSize)) +
                              QPoint(5, 5);
            form->MainImageMouseDown(Qt::LeftButton, at.x(), at.y());
        }
    }

    static void BordersOnAndOff() {
        QTest::addColumn<bool>("bordersOn");
        QTest::newRow("borders on") << true;
        QTest::newRow("borders off") << false;
    }
    void ShowBorders(bool bordersOn) {
        if (form->Check_Borders->isChecked() != bordersOn)
            form->Check_Borders->click();
    }

    ArenaGrid LavaGrid() const {
        ArenaGrid grid;
        for (auto& column : grid)
            column.fill(Lava);
        return grid;
    }

    // What message, if any, running command shows.
    QString MessageOf(const std::function<void()>& command) {
        QString text;
        ReadNextMessage(&text);
        command();
        return text;
    }

    void ShowActive() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    bool Drop(QMimeData* data) {
        const QPoint centre = form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(centre), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        // The import waits for the end of the drop.
        QCoreApplication::sendPostedEvents();
        return drop.isAccepted();
    }

    // A picture of a random arena, drawn as the editor draws it.
    static QImage PictureOf(const ArenaGrid& grid) {
        const CellPictures pictures(10);
        return DrawArena(pictures, ImageGeometry{}, grid, true);
    }

  private slots:
    void init() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        Clipboard()->clear();
    }
    void cleanup() { form.reset(); }

    void CopyImageThenPasteImageAsArenaGivesTheSameArena_data() { BordersOnAndOff(); }
    void CopyImageThenPasteImageAsArenaGivesTheSameArena() {
        QFETCH(bool, bordersOn);
        PaintRandomCells(bordersOn ? 1 : 2);
        ShowBorders(bordersOn);
        const ArenaGrid painted = Grid();
        form->Menu_CopyImage->trigger();
        // The picture Export image writes.
        QCOMPARE(ReadImageBytes(Clipboard()->mimeData()->data("image/png")),
                 form->MainImage->Bitmap());

        form->Menu_Reset->trigger();
        QCOMPARE(Grid(), LavaGrid());
        form->Menu_PasteImage->trigger();
        QCOMPARE(Grid(), painted);
        // One step, back to the reset arena and forth again.
        form->Menu_Undo->trigger();
        QCOMPARE(Grid(), LavaGrid());
        form->Menu_Redo->trigger();
        QCOMPARE(Grid(), painted);
    }

    // What the player sees on screen at 100 %, cut to the arena, reads back
    // as the arena, pillars included.
    void AScreenshotOfTheArenaImportsExactly_data() { BordersOnAndOff(); }
    void AScreenshotOfTheArenaImportsExactly() {
        QFETCH(bool, bordersOn);
        ShowActive();
        PaintRandomCells(bordersOn ? 3 : 4);
        ShowBorders(bordersOn);
        QCOMPARE(form->MainImage->Zoom(), ActualSizeZoom);
        const QImage shot = form->MainImage->grab(QRect(0, 0, 650, 650)).toImage();
        QCOMPARE(shot.size(), QSize(650, 650));
        QCOMPARE(ArenaFromImage(shot), std::optional<ArenaGrid>(Grid()));
    }

    void APastedArenaFollowsTheStatusRule() {
        QTemporaryDir folder;
        form->SaveArena(folder.filePath("a.vrl"));
        QCOMPARE(Status(), QString("Status: SAVED"));
        Clipboard()->setImage(PictureOf(RandomGrid(3)));
        form->Menu_PasteImage->trigger();
        QCOMPARE(Grid(), RandomGrid(3));
        QCOMPARE(Status(), QString("Status: MODIFIED"));
        form->Menu_Undo->trigger();
        QCOMPARE(Status(), QString("Status: SAVED"));
    }

    void APasteWithoutASquareImageChangesNothing_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << "text"
                              << "The clipboard holds no image.";
        QTest::newRow("nothing") << "nothing"
                                 << "The clipboard holds no image.";
        QTest::newRow("not a picture") << "bytes"
                                       << "The clipboard holds no image.";
        QTest::newRow("800 x 600")
            << "wide" << QString::fromUtf8("The image is not square: 800 \u00D7 600");
    }
    void APasteWithoutASquareImageChangesNothing() {
        QFETCH(QString, what);
        QFETCH(QString, message);
        if (what == "text") {
            Clipboard()->setText("an arena");
        } else if (what == "bytes") {
            auto* data = new QMimeData;
            data->setData("image/png", "\x89PNG but not really");
            Clipboard()->setMimeData(data);
        } else if (what == "wide") {
            Clipboard()->setImage(QImage(800, 600, QImage::Format_RGB32));
        }
        QCOMPARE(MessageOf([this] { form->Menu_PasteImage->trigger(); }), message);
        QCOMPARE(Grid(), LavaGrid());
        QVERIFY(!CanUndo());
    }

    void AnImageFileIsImportedFromTheDialogAsOneStep() {
        ScratchFolder folder;
        const QString path = folder.filePath("arenas/picture.png");
        QVERIFY(PictureOf(RandomGrid(4)).save(path));
        QString startFolder;
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            startFolder = dialog->directory().absolutePath();
            QVERIFY(dialog->nameFilters().constFirst().contains("*.bmp"));
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        form->Menu_ImportImage->trigger();
        QCOMPARE(startFolder, QDir(folder.filePath("arenas")).absolutePath());
        QCOMPARE(Grid(), RandomGrid(4));
        form->Menu_Undo->trigger();
        QCOMPARE(Grid(), LavaGrid());
        QVERIFY(!CanUndo());
    }

    void AFileThatIsNoImageIsReportedAndChangesNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath("broken.png");
        WriteFile(path, "not a picture");
        QCOMPARE(MessageOf([&] { form->ImportImage(path); }), "Failed to read file: " + path);
        const QString missing = folder.filePath("missing.bmp");
        QCOMPARE(MessageOf([&] { form->ImportImage(missing); }), "Failed to read file: " + missing);
        QCOMPARE(Grid(), LavaGrid());
        QVERIFY(!CanUndo());
    }

    void ADroppedPictureIsImported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("taken");
        QTest::newRow(".png") << "drop.png" << QByteArray("PNG") << true;
        QTest::newRow(".BMP") << "DROP.BMP" << QByteArray("BMP") << true;
        QTest::newRow(".jpg") << "drop.jpg" << QByteArray("PNG") << false;
    }
    void ADroppedPictureIsImported() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, taken);
        QTemporaryDir folder;
        QVERIFY(PictureOf(RandomGrid(5)).save(folder.filePath(name), format.constData()));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder.filePath(name))});
        QCOMPARE(Drop(&data), taken);
        QCOMPARE(Grid(), taken ? RandomGrid(5) : LavaGrid());
    }

    void TheKeysCopyAndPasteOnTheArenaAndTheMemoKeepsItsOwn() {
        ShowActive();
        PaintRandomCells(6);
        const ArenaGrid painted = Grid();
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Clipboard()->mimeData()->hasImage());

        // In the memo, copy and paste are the memo's, and the picture keys do nothing.
        QTest::mouseClick(form->Memo_Description->viewport(), Qt::LeftButton);
        QTRY_VERIFY(form->Memo_Description->hasFocus());
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            Key(key);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard()->text(), QString("abc"));
        Key(Qt::Key_End);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Memo_Description->toPlainText(), QString("abcabc"));
        Clipboard()->setImage(PictureOf(RandomGrid(7)));
        Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Grid(), painted);
        QCOMPARE(ArenaFromImage(Clipboard()->image()), RandomGrid(7));
        QCOMPARE(form->Memo_Description->toPlainText(), QString("abcabc"));

        // Back on the arena the key pastes the picture.
        QTest::mouseClick(form->MainImage, Qt::MiddleButton, {}, {5, 645});
        Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Grid(), RandomGrid(7));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::PicturesTest)
#include "pictures_test.moc"
