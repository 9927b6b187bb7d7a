// The Select tool and stamps through the window, with real keys: a dragged
// selection, copy, cut, delete and select all, a pasted stamp that follows
// the pointer and is placed at each press as one step, its flips and turns,
// and the keys left to the memo while it has the keyboard.
#include "ui_test_support.h"

#include "arena/stamp.h"
#include "arena/stamp_bytes.h"
#include "arena/view/image_cells.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QRadioButton>

namespace vorlath::test {

class StampsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    QClipboard* Clipboard() const { return QGuiApplication::clipboard(); }
    CellType CellAt(int column, int row) const { return form->ArenaState().Cell(column, row); }
    int CountOf(CellType type) const { return form->ArenaState().Counts()[type]; }
    const ArenaOverlay& Overlay() const { return form->MainImage->Overlay(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    static QPoint Centre(int column, int row) { return CellOrigin(column, row) + QPoint(5, 5); }
    void PressCell(Qt::MouseButton button, int column, int row) {
        QTest::mousePress(form->MainImage, button, {}, Centre(column, row));
        QTest::mouseRelease(form->MainImage, button, {}, Centre(column, row));
    }
    void DragCells(int fromColumn, int fromRow, int toColumn, int toRow) {
        QTest::mousePress(form->MainImage, Qt::LeftButton, {}, Centre(fromColumn, fromRow));
        Move(*form, Qt::LeftButton, Centre(toColumn, toRow).x(), Centre(toColumn, toRow).y());
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, Centre(toColumn, toRow));
    }
    void Hover(int column, int row) {
        Move(*form, Qt::NoButton, Centre(column, row).x(), Centre(column, row).y());
    }
    void SetCell(int column, int row, CellType type) {
        form->SwatchClick(type);
        form->Radio_Brush->click();
        PressCell(Qt::LeftButton, column, row);
    }
    // Revive at (1,1), Ice at (2,1), Special at (1,2): an L in the corner.
    void PaintCorner() {
        SetCell(1, 1, Revive);
        SetCell(2, 1, Ice);
        SetCell(1, 2, Special);
        Key(Qt::Key_S);
        QVERIFY(form->Radio_Select->isChecked());
    }
    bool Held() const { return form->Menu_FlipLeftRight->isEnabled(); }

  private slots:
    void init() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Clipboard()->clear();
    }
    void cleanup() { form.reset(); }

    void ADragSelectsABoxThatEscOrAPressOutsideClears() {
        Key(Qt::Key_S);
        DragCells(5, 4, 2, 2);
        QCOMPARE(Overlay().Dashed, (CellBox{2, 2, 5, 4}));
        QVERIFY(form->Menu_Delete->isEnabled());
        Key(Qt::Key_Escape);
        QVERIFY(!Overlay().Dashed);
        QVERIFY(!form->Menu_Delete->isEnabled());

        DragCells(2, 2, 5, 4);
        // A press with another tool inside keeps it, outside clears it.
        Key(Qt::Key_B);
        PressCell(Qt::LeftButton, 3, 3);
        QVERIFY(Overlay().Dashed);
        PressCell(Qt::LeftButton, 30, 30);
        QVERIFY(!Overlay().Dashed);
        Key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Overlay().Dashed, WholeArenaBox());
    }

    void CopyAndPastePlaceTheStampAtEachPressAsOneStepEach() {
        PaintCorner();
        DragCells(1, 1, 2, 2);
        Key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = Clipboard()->mimeData();
        QVERIFY(copied->hasFormat(StampMimeType));
        // The picture beside the cells: 10 pixels a cell.
        QCOMPARE(ReadImageBytes(copied->data("image/png"))->size(), QSize(20, 20));
        Key(Qt::Key_Escape);

        Key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Held());
        Hover(40, 41);
        QCOMPARE(Overlay().SeeThroughCount(), 4);
        PressCell(Qt::LeftButton, 40, 41);
        QCOMPARE(CellAt(40, 40), Revive);
        QCOMPARE(CellAt(41, 40), Ice);
        QCOMPARE(CellAt(40, 41), Special);
        QCOMPARE(CellAt(41, 41), Lava);
        // Still held: a second placing, and each is a step of its own.
        PressCell(Qt::LeftButton, 50, 11);
        QCOMPARE(CellAt(50, 10), Revive);
        QCOMPARE(CountOf(Revive), 3);
        form->Menu_Undo->trigger();
        QCOMPARE(CountOf(Revive), 2);
        form->Menu_Undo->trigger();
        QCOMPARE(CountOf(Revive), 1);
        QVERIFY(Held());
        PressCell(Qt::RightButton, 10, 10);
        QVERIFY(!Held());
        QCOMPARE(Overlay().SeeThroughCount(), 0);
        QCOMPARE(CountOf(Revive), 1);
    }

    void APlacingIsRepeatedAtTheMirrorPlaces() {
        PaintCorner();
        DragCells(1, 1, 2, 2);
        Key(Qt::Key_C, Qt::ControlModifier);
        form->Menu_MirrorLeftRight->trigger();
        Key(Qt::Key_V, Qt::ControlModifier);
        PressCell(Qt::LeftButton, 10, 21);
        QCOMPARE(CellAt(10, 20), Revive);
        QCOMPARE(CellAt(54, 20), Revive);
        QCOMPARE(CellAt(53, 20), Ice);
        QCOMPARE(CellAt(54, 21), Special);
    }

    void TheKeysFlipAndTurnTheHeldStamp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        // Where Revive, Ice and Special land with the top-left at (20, 21).
        QTest::addColumn<QPoint>("revive");
        QTest::addColumn<QPoint>("ice");
        QTest::addColumn<QPoint>("special");
        QTest::newRow("as copied")
            << 0 << false << QPoint(20, 20) << QPoint(21, 20) << QPoint(20, 21);
        QTest::newRow("X") << int(Qt::Key_X) << false << QPoint(21, 20) << QPoint(20, 20)
                           << QPoint(21, 21);
        QTest::newRow("Y") << int(Qt::Key_Y) << false << QPoint(20, 21) << QPoint(21, 21)
                           << QPoint(20, 20);
        QTest::newRow("Z") << int(Qt::Key_Z) << false << QPoint(20, 21) << QPoint(20, 20)
                           << QPoint(21, 21);
        QTest::newRow("Shift+Z") << int(Qt::Key_Z) << true << QPoint(21, 20) << QPoint(21, 21)
                                 << QPoint(20, 20);
    }
    void TheKeysFlipAndTurnTheHeldStamp() {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPoint, revive);
        QFETCH(QPoint, ice);
        QFETCH(QPoint, special);
        PaintCorner();
        DragCells(1, 1, 2, 2);
        Key(Qt::Key_C, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        if (key)
            Key(Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        PressCell(Qt::LeftButton, 20, 21);
        QCOMPARE(CellAt(revive.x(), revive.y()), Revive);
        QCOMPARE(CellAt(ice.x(), ice.y()), Ice);
        QCOMPARE(CellAt(special.x(), special.y()), Special);
    }

    void CutAndDeleteFillTheSelectionWithLavaAsOneStep() {
        PaintCorner();
        DragCells(1, 1, 2, 2);
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(CountOf(Lava), CellTotal);
        QCOMPARE(
            DecodeStamp(std::span(reinterpret_cast<const std::uint8_t*>(
                                      Clipboard()->mimeData()->data(StampMimeType).constData()),
                                  7 + 4))
                ->Cells,
            (std::vector<CellType>{Revive, Ice, Special, Lava}));
        form->Menu_Undo->trigger();
        QCOMPARE(CountOf(Revive), 1);
        Clipboard()->setText("kept");
        Key(Qt::Key_Delete);
        QCOMPARE(CountOf(Lava), CellTotal);
        QCOMPARE(Clipboard()->text(), QString("kept"));
        form->Menu_Undo->trigger();
        QCOMPARE(CountOf(Special), 1);
    }

    void WithoutASelectionCopyTakesTheWholeArena() {
        PaintCorner();
        Key(Qt::Key_C, Qt::ControlModifier);
        const auto image = ReadImageBytes(Clipboard()->mimeData()->data("image/png"));
        QCOMPARE(*image, form->MainImage->Bitmap().convertToFormat(image->format()));
    }

    void PasteTakesCellsOrAPictureOfWholeCells() {
        QString message;
        Clipboard()->setText("RI#");
        ReadNextMessage(&message);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(message, QString("The clipboard holds no arena cells."));
        QVERIFY(!Held());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        Clipboard()->setImage(
            StampImage(Stamp{3, 2, {Ice, Ice, Ice, Revive, Revive, Revive}}, false));
        Key(Qt::Key_B);
        Key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Held());
        QVERIFY(form->Radio_Select->isChecked());
        PressCell(Qt::LeftButton, 0, 64);
        QCOMPARE(CountOf(Ice), 3);
        QCOMPARE(CellAt(0, 64), Revive);
        QCOMPARE(CellAt(2, 63), Ice);
        // Another tool drops the stamp.
        Key(Qt::Key_B);
        QVERIFY(!Held());
    }

    void NoneOfTheKeysActsWhileTheMemoHasTheKeyboard() {
        PaintCorner();
        DragCells(1, 1, 2, 2);
        Key(Qt::Key_C, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(form->Memo_Description->viewport(), Qt::LeftButton);
        QTRY_VERIFY(form->Memo_Description->hasFocus());
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Y, Qt::Key_Z, Qt::Key_Escape, Qt::Key_Delete})
            Key(key);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(form->Memo_Description->toPlainText(), QString());
        QCOMPARE(Clipboard()->text(), QString("xyz"));
        QVERIFY(Held());
        QCOMPARE(Overlay().Dashed, (CellBox{1, 1, 2, 2}));
        QCOMPARE(CountOf(Revive), 1);
        Key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Memo_Description->toPlainText(), QString("xyz"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::StampsTest)
#include "stamps_test.moc"
