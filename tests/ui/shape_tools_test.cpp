// Painting with the pointer in the window: quick drags, the shape tools with
// their see-through preview, and the outline under the pointer.
#include "ui_test_support.h"

#include "arena/view/image_file.h"
#include "support/cell_pixels.h"

#include <QAction>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <vector>

namespace vorlath::test {

namespace {

QAction* Item(TMainForm& form, const char* name) {
    return Control<QAction>(&form, name);
}

// A move with keys held, as the window system delivers it.
void MoveWith(TMainForm& form, Qt::MouseButtons buttons, int x, int y,
              Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), form.MainImage->mapToGlobal(QPointF(x, y)),
                      Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(form.MainImage, &event);
}

std::vector<CellPos> CellsHolding(const TMainForm& form, CellType type) {
    std::vector<CellPos> cells;
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            if (form.ArenaState().Cell(column, row) == type)
                cells.push_back({column, row});
    return cells;
}

std::vector<CellPos> ShownCells(const TMainForm& form) {
    std::vector<CellPos> cells;
    for (const ArenaOverlay::SeeThroughCells& shown : form.MainImage->Overlay().SeeThrough)
        for (const CellPos cell : shown.Cells.Cells())
            cells.push_back(cell);
    return cells;
}

} // namespace

class ShapeToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

  private slots:
    void init() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
    }
    void cleanup() { form.reset(); }

    void AQuickDragPaintsWithoutGaps() {
        Press(*form, Qt::LeftButton, X(2), Y(5));
        Move(*form, Qt::LeftButton, X(9), Y(5));
        Move(*form, Qt::LeftButton, X(9), Y(1));
        Release(*form, Qt::LeftButton, X(9), Y(1));
        QCOMPARE(CellsHolding(*form, Platform), (std::vector<CellPos>{{9, 1},
                                                                      {9, 2},
                                                                      {9, 3},
                                                                      {9, 4},
                                                                      {2, 5},
                                                                      {3, 5},
                                                                      {4, 5},
                                                                      {5, 5},
                                                                      {6, 5},
                                                                      {7, 5},
                                                                      {8, 5},
                                                                      {9, 5}}));
        // The whole drag is one step.
        form->Menu_Undo->trigger();
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
    }

    void AShapeIsPreviewedWhileDraggedAndPaintedOnReleaseAsOneStep_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("cells");
        QTest::newRow("line") << "Menu_ToolLine" << 7;
        QTest::newRow("rectangle") << "Menu_ToolRectangle" << 20;
        QTest::newRow("filled rectangle") << "Menu_ToolFilledRectangle" << 35;
        QTest::newRow("ellipse") << "Menu_ToolEllipse" << 16;
        QTest::newRow("filled ellipse") << "Menu_ToolFilledEllipse" << 31;
    }
    void AShapeIsPreviewedWhileDraggedAndPaintedOnReleaseAsOneStep() {
        QFETCH(QString, tool);
        QFETCH(int, cells);
        Item(*form, qPrintable(tool))->trigger();
        Press(*form, Qt::LeftButton, X(10), Y(10));
        Move(*form, Qt::LeftButton, X(13), Y(12));
        Move(*form, Qt::LeftButton, X(16), Y(14)); // a 7 x 5 box
        // Nothing changes while dragging; the preview shows what the release paints.
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QCOMPARE(form->MainImage->Overlay().SeeThroughCount(), cells);
        QVERIFY(form->MainImage->Overlay().Outlined.Empty());
        const std::vector<CellPos> preview = ShownCells(*form);
        Release(*form, Qt::LeftButton, X(16), Y(14));
        QCOMPARE(form->MainImage->Overlay().SeeThroughCount(), 0);
        QCOMPARE(CellsHolding(*form, Platform), preview);
        form->Menu_Undo->trigger();
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);

        // The right button paints lava, as everywhere.
        form->Menu_Fill->trigger();
        Press(*form, Qt::RightButton, X(10), Y(10));
        Move(*form, Qt::RightButton, X(16), Y(14));
        QCOMPARE(ShownCells(*form), preview);
        Release(*form, Qt::RightButton, X(16), Y(14));
        QCOMPARE(CellsHolding(*form, Lava), preview);
        form->Menu_Undo->trigger();
        QCOMPARE(form->ArenaState().Counts()[Platform], CellTotal);
    }

    void ShiftKeepsASquareAndEscCancels() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Item(*form, "Menu_ToolFilledRectangle")->trigger();
        Press(*form, Qt::LeftButton, X(10), Y(10));
        MoveWith(*form, Qt::LeftButton, X(13), Y(20), Qt::ShiftModifier);
        QCOMPARE(form->MainImage->Overlay().SeeThroughCount(), 121); // 11 x 11
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(form->MainImage->Overlay().SeeThroughCount(), 0);
        Move(*form, Qt::LeftButton, X(14), Y(20));
        Release(*form, Qt::LeftButton, X(14), Y(20));
        QCOMPARE(form->ArenaState().Counts()[Lava], CellTotal);
        QVERIFY(!form->Menu_Undo->isEnabled());
    }

    void TheOutlineFollowsTheBrushAndTheMirrorsOnScreenOnly() {
        Move(*form, Qt::NoButton, X(10), Y(10));
        QCOMPARE(form->MainImage->Overlay().Outlined.Cells(), (std::vector<CellPos>{{10, 10}}));
        form->Track_BrushSize->setValue(3);
        QCOMPARE(form->MainImage->Overlay().Outlined.Count(), 9);
        Item(*form, "Menu_MirrorLeftRight")->trigger();
        QCOMPARE(form->MainImage->Overlay().Outlined.Count(), 18);
        QVERIFY(form->MainImage->Overlay().Outlined.Has(54, 11));
        // The flood fill and the shape tools outline the cell under the pointer.
        Item(*form, "Menu_ToolFlood")->trigger();
        QCOMPARE(form->MainImage->Overlay().Outlined.Cells(), (std::vector<CellPos>{{10, 10}}));
        Item(*form, "Menu_ToolFilledEllipse")->trigger();
        QCOMPARE(form->MainImage->Overlay().Outlined.Cells(), (std::vector<CellPos>{{10, 10}}));
        Item(*form, "Menu_ToolBrush")->trigger();
        // Gone while a button is down, and when the pointer leaves.
        Press(*form, Qt::LeftButton, X(10), Y(10));
        QVERIFY(form->MainImage->Overlay().Empty());
        Release(*form, Qt::LeftButton, X(10), Y(10));
        QCOMPARE(form->MainImage->Overlay().Outlined.Count(), 18);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(form->MainImage, &leave);
        QVERIFY(form->MainImage->Overlay().Empty());
        // Never in the image the window exports.
        Move(*form, Qt::NoButton, X(40), Y(40));
        QVERIFY(!form->MainImage->Overlay().Empty());
        const QImage shown = form->MainImage->grab().toImage();
        QVERIFY(shown.pixelColor(CellOrigin(39, 41)) == QColor(Qt::white));
        QVERIFY(form->MainImage->Bitmap().pixelColor(CellOrigin(39, 41)) != QColor(Qt::white));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ShapeToolsTest)
#include "shape_tools_test.moc"
