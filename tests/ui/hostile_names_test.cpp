// File names that try to be more than names: markup, entities, an image that
// points at a FIFO, the title's placeholder, line breaks, bidirectional marks,
// a very long path and bytes that are no UTF-8. The window shows each as the
// text it is, and reads nothing but the file itself.
#include "ui_test_support.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace vorlath::test {

namespace {

// A whole arena file: all Revive.
QByteArray ArenaFile() {
    QByteArray bytes(2964, '\0');
    bytes[0] = 3;
    bytes.replace(12, 2113, QByteArray(2112, 'L') + char(72));
    return bytes;
}

// A FIFO that notices being opened for reading. Rich text would load an
// <img src=…> by opening it; a writer waits on the other end, and lets the
// reader go at once with an empty file.
class FifoProbe {
  public:
    explicit FifoProbe(const QString& path) : Path_(QFile::encodeName(path)) {
        if (::mkfifo(Path_.constData(), 0600) != 0)
            qFatal("no FIFO at %s", Path_.constData());
        Writer_ = std::thread([this] {
            // A reader may open it again and again (an image reader does).
            while (!Closing_) {
                const int end = ::open(Path_.constData(), O_WRONLY | O_CLOEXEC);
                if (!Closing_)
                    Opened_ = true;
                if (end >= 0)
                    ::close(end);
            }
        });
    }
    ~FifoProbe() {
        Closing_ = true;
        // Our own reader lets the waiting writer go.
        const int end = ::open(Path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        Writer_.join();
        if (end >= 0)
            ::close(end);
    }
    FifoProbe(const FifoProbe&) = delete;
    FifoProbe& operator=(const FifoProbe&) = delete;

    bool Opened() const { return Opened_; }

  private:
    QByteArray Path_;
    std::thread Writer_;
    std::atomic<bool> Closing_{false};
    std::atomic<bool> Opened_{false};
};

// Makes the folders of path and writes bytes there; path is given as the
// system's bytes, so that it may hold what no text can.
void WriteRawFile(const QByteArray& path, const QByteArray& bytes) {
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1)) {
        const QByteArray folder = path.left(slash);
        QVERIFY2(::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST, folder.constData());
    }
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY2(file >= 0, path.constData());
    QCOMPARE(::write(file, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(file);
}

} // namespace

class HostileNamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<FifoProbe> probe;

    QString ProbePath() const { return folder->filePath("probe.fifo"); }

    // The name as the system holds it, below the test's folder.
    QByteArray SystemPath(const QByteArray& name) const {
        return QFile::encodeName(folder->path()) + '/' + name;
    }

    // Opens path from outside the window: the program's argument or a drop.
    void Open(const QString& path, bool byDrop) {
        if (!byDrop) {
            form->ShowAndOpen(path);
            return;
        }
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint centre = form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QCoreApplication::sendPostedEvents();
    }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        probe = std::make_unique<FifoProbe>(ProbePath());
        form = std::make_unique<TMainForm>(FakeGameKeyboard());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() {
        form.reset();
        QVERIFY2(!probe->Opened(), "something read the image a name points at");
        probe.reset();
        folder.reset();
    }

    void NamesAreShownAsTheTextTheyAre_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("byDrop");
        // A 4000-character path: folders of 200 characters below the test's own.
        QByteArray deep;
        while (deep.size() + 220 < 4000 - 40)
            deep += QByteArray(199, 'd') + '/';
        const QByteArray img = "<img src=" + QFile::encodeName(ProbeForRows()) + ">/x";
        const struct {
            const char* row;
            QByteArray name;
        } names[] = {
            {"tags", "<b>bold</b><i>it</i><a href=x>link</a><br>x"},
            {"entities", "&lt;b&gt;&amp;&#65;&nbsp;x"},
            {"an image on a FIFO", img},
            {"a table", "<table><tr><td>cell</td></tr></table>"},
            {"ampersands", "Tom & Jerry &Save &&x"},
            {"placeholders", "a[*]b[*][*]c"},
            {"a line break", "two\nlines"},
            {"bidi marks", "\xE2\x80\xAE"
                           "evil\xE2\x80\xAC"
                           "gpj.\xE2\x81\xA6x\xE2\x81\xA9"},
            {"a 4000-character path", deep + QByteArray(120, 'n')},
        };
        for (const auto& name : names) {
            QTest::newRow(QByteArray(name.row).append(", argument").constData())
                << name.name << false;
            QTest::newRow(QByteArray(name.row).append(", dropped").constData())
                << name.name << true;
        }
    }
    void NamesAreShownAsTheTextTheyAre() {
        QFETCH(QByteArray, name);
        QFETCH(bool, byDrop);
        // The probe of the rows is this test's own.
        name.replace(QFile::encodeName(ProbeForRows()), QFile::encodeName(ProbePath()));
        const QString shortPath = QFile::decodeName(SystemPath(name + "-short.vrl"));
        WriteRawFile(QFile::encodeName(shortPath), ArenaFile().left(100));

        // A failed open: one box, the fixed text, then the path, as plain text.
        int boxes = 0;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            ++boxes;
            text = box->text();
            format = box->textFormat();
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                shown = label->text();
                if (label->textFormat() != Qt::PlainText)
                    format = label->textFormat();
            }
            box->accept();
        });
        Open(shortPath, byDrop);
        QCOMPARE(boxes, 1);
        QCOMPARE(text, "Failed to read file: " + shortPath);
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: NEW"));

        // A good file: the labels and the title show its name as it is.
        const QString path = QFile::decodeName(SystemPath(name + ".vrl"));
        WriteRawFile(QFile::encodeName(path), ArenaFile());
        Open(path, byDrop);
        QCOMPARE(form->Label_FileStatus->text(), QString("Status: SAVED"));
        QCOMPARE(form->Label_FileName->text(), "File: " + path);
        QCOMPARE(form->Label_FileName->textFormat(), Qt::PlainText);
        QCOMPARE(form->windowHandle()->title(),
                 QStringLiteral(u"Vorlath \u2013 ") + QFileInfo(path).fileName());
        form->SwatchClick(Ice);
        Press(*form, Qt::LeftButton, 5, 5);
        QCOMPARE(form->windowHandle()->title(),
                 QStringLiteral(u"Vorlath \u2013 ") + QFileInfo(path).fileName() + " *");
    }

    // Bytes that are no UTF-8 reach the window as U+FFFD: the name shown is
    // that text, and a file of that text does not exist.
    void BytesThatAreNoUtf8AreShownAsReplacementCharacters() {
        const QByteArray raw = SystemPath("bad\xFF\xFE name\xC3.vrl");
        WriteRawFile(raw, ArenaFile());
        const QString path = QFile::decodeName(raw);
        QVERIFY(path.contains(QChar(0xFFFD)));
        for (const bool byDrop : {false, true}) {
            QString text;
            Qt::TextFormat format = Qt::AutoText;
            AnswerNext<QMessageBox>([&](QMessageBox* box) {
                text = box->text();
                format = box->textFormat();
                box->accept();
            });
            Open(path, byDrop);
            QCOMPARE(text, "Failed to read file: " + path);
            QCOMPARE(format, Qt::PlainText);
            QCOMPARE(form->Label_FileStatus->text(), QString("Status: NEW"));
        }
    }

  private:
    // A stand-in for the probe's path while the rows are made, before the
    // test's folder exists.
    static QString ProbeForRows() { return QStringLiteral("/PROBE"); }
};

} // namespace vorlath::test

VORLATH_UI_TEST_MAIN(vorlath::test::HostileNamesTest)
#include "hostile_names_test.moc"
