#pragma once

#include "ui/Vorlath_Code.h"
#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/description_memo.h"
#include "ui/vorlath_application.h"

#include "gamelink/platform/fake/fake_game_keyboard.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorlath::test {

using platform::FakeGameKeyboard;

// A control of the window by its name, as the layout gives it.
template <class Widget> Widget* Control(QObject* form, const char* name) {
    auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control named %s", name);
    return widget;
}

inline QRgb Pixel(const TMainForm& form, int x, int y) {
    return form.MainImage->Bitmap().pixel(x, y) & 0xFFFFFF;
}

inline QRgb Rgb(int red, int green, int blue) {
    return qRgb(red, green, blue) & 0xFFFFFF;
}

inline const QRgb Maroon = Rgb(128, 0, 0);
inline const QRgb Slate = Rgb(86, 100, 107);
inline const QRgb Black = Rgb(0, 0, 0);
inline const QRgb Grey = Rgb(128, 128, 128);

// Top-left pixel of a cell on the arena image.
inline QPoint CellOrigin(int column, int row) {
    return {column * 10, (64 - row) * 10};
}

// A button press on the arena image, as the window system delivers it.
inline void Press(TMainForm& form, Qt::MouseButton button, int x, int y,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y),
                      form.MainImage->mapToGlobal(QPointF(x, y)), button, button, modifiers);
    QApplication::sendEvent(form.MainImage, &event);
}

// A pointer move on the arena image with the given buttons held; positions may
// lie outside the image, as they do while a pressed button is held.
inline void Move(TMainForm& form, Qt::MouseButtons buttons, int x, int y) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), form.MainImage->mapToGlobal(QPointF(x, y)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(form.MainImage, &event);
}

// The release of a button on the arena image, with the buttons still held after it.
inline void Release(TMainForm& form, Qt::MouseButton button, int x, int y,
                    Qt::MouseButtons stillHeld = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(x, y),
                      form.MainImage->mapToGlobal(QPointF(x, y)), button, stillHeld,
                      Qt::NoModifier);
    QApplication::sendEvent(form.MainImage, &event);
}

// Runs answer on the next modal window of type Dialog (a file dialog, a message
// box) that opens, from inside its own event loop. A window of that type that
// does not open within ten seconds fails the test: whatever modal window is
// open then is closed, so that the test does not hang.
template <class Dialog> void AnswerNext(std::function<void(Dialog*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, answer = std::move(answer)] {
        auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!modal && ++*ticks < 2000)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal) {
            answer(modal);
        } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            qWarning("expected a %s, found %s", Dialog::staticMetaObject.className(),
                     other->metaObject()->className());
            other->reject();
        }
    });
    timer->start();
}

// A fresh temporary folder made the current one, with the "arenas" folder
// in it that the file dialogs start in. The current folder before it comes
// back when it goes.
class ScratchFolder {
  public:
    ScratchFolder() : StartDir_(QDir::currentPath()) {
        QDir(Folder_.path()).mkdir("arenas");
        QDir::setCurrent(Folder_.path());
    }
    ~ScratchFolder() { QDir::setCurrent(StartDir_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString path() const { return Folder_.path(); }
    QString filePath(const QString& name) const { return Folder_.filePath(name); }

  private:
    QString StartDir_;
    QTemporaryDir Folder_;
};

// Writes bytes as the whole file at path.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The whole file at path; nothing when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Closes the next message box and hands back its text.
inline void ReadNextMessage(QString* text) {
    AnswerNext<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
}

// AnswerNext for any kind of modal window.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    AnswerNext<QWidget>(std::move(answer));
}

} // namespace vorlath::test

namespace vorlath::test {

// The program's data folder and settings in a temporary folder of the test
// program's own: no test touches the user's, and tests run side by side.
class OwnDataFolders {
  public:
    OwnDataFolders() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Folder_.filePath("data")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder_.filePath("config")));
    }

  private:
    QTemporaryDir Folder_;
};

} // namespace vorlath::test

// QTEST_MAIN with the editor's own application object, so that the tests run
// under its title and its exception safety net, and with data folders of
// their own.
#define VORLATH_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv) {                                                              \
        vorlath::test::OwnDataFolders dataFolders;                                                 \
        vorlath::VorlathApplication application(argc, argv);                                       \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
