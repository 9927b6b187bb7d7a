// An exception that escapes an event is shown in a message box, and the
// program goes on.
#include "ui_test_support.h"

#include "ui/exception_report.h"

#include <QMessageBox>

#include <new>
#include <stdexcept>

namespace vorlath::test {

namespace {

class ThrowingObject : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("broken handler");
        return QObject::event(event);
    }
};

} // namespace

class ExceptionDisplayTest : public QObject {
    Q_OBJECT

  private slots:
    void MessagesNameTheException() {
        QCOMPARE(ExceptionMessage(std::make_exception_ptr(std::runtime_error("disk"))),
                 QString("disk"));
        QCOMPARE(ExceptionMessage(std::make_exception_ptr(std::bad_alloc())),
                 QString("Out of memory"));
        QCOMPARE(ExceptionMessage(std::make_exception_ptr(42)), QString());
    }

    void HandlerExceptionsAreShownAndTheLoopGoesOn() {
        QString shown;
        AnswerNextModal([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = box->text();
            box->accept();
        });
        RunHandler([] { throw std::runtime_error("handler failed"); });
        QCOMPARE(shown, QString("handler failed"));
    }

    void AnExceptionThatReachesTheEventLoopIsShownLater() {
        ThrowingObject target;
        QString shown;
        AnswerNextModal([&shown](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            modal->close();
        });
        QEvent event(QEvent::User);
        QCOMPARE(QApplication::sendEvent(&target, &event), false);
        QVERIFY(shown.isEmpty()); // not inside the delivery
        QTRY_COMPARE(shown, QString("broken handler"));
    }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::ExceptionDisplayTest)
#include "exception_display_test.moc"
