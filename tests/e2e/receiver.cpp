// A window that takes the keyboard focus and writes what it receives to a
// file: the text of each key press, and a newline for each Enter. Given a
// title and a place, it can stand beside others.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Receiver : public QWidget {
  public:
    Receiver(const QString& path, const QString& title) : Output_(path) {
        // Appending, so that the test can empty the file while the window runs.
        Output_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Append |
                     QIODevice::Unbuffered);
        setWindowTitle(title);
        setFocusPolicy(Qt::StrongFocus);
        resize(400, 200);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        QByteArray text;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            text = "\n";
        else
            text = event->text().toLatin1();
        if (!text.isEmpty())
            Output_.write(text);
    }

  private:
    QFile Output_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: e2e_receiver OUTPUT [TITLE X Y]\n");
        return 2;
    }
    const bool placed = argc == 5;
    Receiver receiver(QString::fromLocal8Bit(argv[1]),
                      placed ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("VorlathReceiver"));
    if (placed)
        receiver.move(std::atoi(argv[3]), std::atoi(argv[4]));
    receiver.show();
    receiver.activateWindow();
    receiver.setFocus();
    return application.exec();
}
