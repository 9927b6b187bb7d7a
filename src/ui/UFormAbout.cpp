#include "ui/UFormAbout.h"

#include "ui/editor_texts.h"
#include "ui/form_controls.h"
#include "ui/help_text.h"
#include "ui/program_settings.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace vorlath {

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("FormAbout");
    setWindowTitle(HelpWindowTitle);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(FormFont(11));
    move(453, 109);
    setFixedSize(648, 670);

    Label1 = MakeLabel(this, "Label1", "Vorlath", {8, 8}, FormFont(19), QColor(0, 128, 0));
    Label2 = MakeLabel(this, "Label2", HelpHeadingText, {8, 40}, FormFont(19));
    Label3 = MakeLabel(this, "Label3", VersionText(QString::fromLatin1(EditorVersion)), {568, 8},
                       FormFont(13));

    Button1 = new QPushButton(HelpExitCaption, this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(560, 40, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormAbout::reject);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setGeometry(8, 72, 633, 593);
    RichEdit1->setAcceptRichText(false);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setPlainText(HelpText());
    // The rows of the table of keys put a tab between the keys and the action:
    // one tab stop past the widest keys lines the actions up.
    const QFontMetrics metrics = RichEdit1->fontMetrics();
    int keyColumn = 0;
    for (const QString& line : HelpLines())
        if (const qsizetype tab = line.indexOf(u'\t'); tab >= 0)
            keyColumn = std::max(keyColumn, metrics.horizontalAdvance(line.left(tab)));
    RichEdit1->setTabStopDistance(keyColumn + 3 * metrics.averageCharWidth());
    RichEdit1->setReadOnly(true);
    RichEdit1->moveCursor(QTextCursor::Start);

    Button1->setFocus();
}

void TFormAbout::reject() {
    done(ModalResultCancel);
}

} // namespace vorlath
