// Getting about a zoomed arena and a small window: the wheel scrolls,
// Space+drag pans without painting, the right panel scrolls when the window is
// shorter than it, and the window's size and zoom are kept for the next start.
#include "ui_test_support.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

namespace vorlath::test {

namespace {

void Wheel(TMainForm& form, QPoint at, int delta, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* view = form.MainImage;
    QWheelEvent event(QPointF(at), view->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

void SpaceKey(TMainForm& form, QEvent::Type type) {
    QKeyEvent event(type, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&form, &event);
}

} // namespace

class ViewNavigationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

    // A window whose view is far smaller than the arena at 300 %.
    void SmallZoomedWindow() {
        form->resize(900, 600);
        QTRY_COMPARE(form->centralWidget()->height(), 600 - form->MainMenu1->height());
        form->MainImage->SetZoom(300, QPoint(0, 0));
    }

  private slots:
    void init() {
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void TheWheelScrollsDownAndShiftWheelAcross() {
        SmallZoomedWindow();
        QCOMPARE(form->MainImage->Scroll(), QPoint(0, 0));
        Wheel(*form, {100, 100}, -120);
        const QPoint down = form->MainImage->Scroll();
        QVERIFY(down.y() > 0);
        QCOMPARE(down.x(), 0);
        Wheel(*form, {100, 100}, -120, Qt::ShiftModifier);
        QVERIFY(form->MainImage->Scroll().x() > 0);
        QCOMPARE(form->MainImage->Scroll().y(), down.y());
        Wheel(*form, {100, 100}, 120);
        QCOMPARE(form->MainImage->Scroll().y(), 0);
        // Scrolling paints nothing and zooms nothing.
        QCOMPARE(form->MainImage->Zoom(), 300);
        QVERIFY(!form->Menu_Undo->isEnabled());
    }

    void SpaceDragPansWithoutPainting() {
        SmallZoomedWindow();
        form->MainImage->setAttribute(Qt::WA_UnderMouse, true);
        const QPoint start(300, 300);
        Move(*form, Qt::NoButton, start.x(), start.y());
        SpaceKey(*form, QEvent::KeyPress);
        // The view is moved by as much as the pointer, the other way.
        QTest::mousePress(form->MainImage, Qt::LeftButton, {}, start);
        QTest::mouseMove(form->MainImage, start - QPoint(120, 80));
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, start - QPoint(120, 80));
        const double ratio = form->MainImage->Shown().ImagePixelsPerLogical();
        QCOMPARE(form->MainImage->Scroll(), (QPointF(120, 80) * ratio).toPoint());
        QVERIFY(!form->Menu_Undo->isEnabled());
        QCOMPARE(form->ArenaState().Cell(10, 50), Lava);

        // Once Space is let go, a drag paints again.
        SpaceKey(*form, QEvent::KeyRelease);
        QTest::mousePress(form->MainImage, Qt::LeftButton, {}, start);
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, start);
        QVERIFY(form->Menu_Undo->isEnabled());
    }

    void SpaceInTheDescriptionIsTyping() {
        SmallZoomedWindow();
        form->MainImage->setAttribute(Qt::WA_UnderMouse, true);
        form->Memo_Description->setFocus();
        QTest::keyClick(form->Memo_Description, Qt::Key_Space);
        QCOMPARE(form->Memo_Description->toPlainText(), QString(" "));
        QTest::mousePress(form->MainImage, Qt::LeftButton, {}, {300, 300});
        QTest::mouseRelease(form->MainImage, Qt::LeftButton, {}, {300, 300});
        QCOMPARE(form->MainImage->Scroll(), QPoint(0, 0));
    }

    void TheRightPanelScrollsWhenTheWindowIsShorterThanIt() {
        auto* bar = form->findChild<QScrollBar*>("RightPanelBar");
        QVERIFY(bar);
        QVERIFY(!bar->isVisible());
        const auto top = [this] {
            return form->Radio_Brush->mapTo(form->centralWidget(), QPoint()).y();
        };
        const int fullTop = top();
        form->resize(form->width(), 400);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(top(), fullTop);
        bar->setValue(bar->maximum());
        QCOMPARE(top(), fullTop - bar->maximum());
        // The last of the panel then shows at the window's bottom.
        QVERIFY(bar->maximum() > 0);
        form->resize(form->width(), 1000);
        QTRY_VERIFY(!bar->isVisible());
        QCOMPARE(top(), fullTop);
    }

    void TheSizeAndZoomAreKeptForTheNextStart() {
        // Within the offscreen screen, as far as the panels let the window shrink.
        const QSize kept(form->minimumSizeHint().width(), 540);
        form->resize(kept);
        QTRY_COMPARE(form->size(), kept);
        form->MainImage->SetZoom(150);
        form->close();
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->PlaceAtStart();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->size(), kept);
        QCOMPARE(form->MainImage->Zoom(), 150);
        // A zoom that is not a step is not taken.
        QSettings().setValue("Window/Zoom", 170);
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->PlaceAtStart();
        QVERIFY(IsZoomStep(form->MainImage->Zoom()));
        QSettings().remove("Window");
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ViewNavigationTest)
#include "view_navigation_test.moc"
