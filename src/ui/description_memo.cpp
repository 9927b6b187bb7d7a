#include "ui/description_memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>

namespace vorlath {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator;
}

} // namespace

DescriptionMemo::DescriptionMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

int DescriptionMemo::CountedLength(const QString& text) {
    int length = 0;
    for (const QChar c : text)
        length += IsLineBreak(c) ? 2 : 1;
    return length;
}

QString DescriptionMemo::Text() const {
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

int DescriptionMemo::Room() const {
    const QString selected = textCursor().selectedText();
    return MaxLength - (CountedLength(toPlainText()) - CountedLength(selected));
}

QString DescriptionMemo::Fit(const QString& text, int room) {
    int used = 0;
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        const int width = IsLineBreak(text[end]) ? 2 : 1;
        if (used + width > room)
            break;
        used += width;
    }
    // Never split a surrogate pair.
    if (end > 0 && end < text.size() && text[end - 1].isHighSurrogate())
        --end;
    return text.left(end);
}

bool DescriptionMemo::IsUndoOrRedoKey(const QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool DescriptionMemo::event(QEvent* event) {
    // Claimed before any shortcut of the window sees them.
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void DescriptionMemo::keyPressEvent(QKeyEvent* event) {
    // Not every platform's redo key is Ctrl+Y; here it always is.
    if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        redo();
        event->accept();
        return;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool inserts = lineBreak || (!typed.isEmpty() && typed[0].isPrint());
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        CountedLength(typed) > Room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DescriptionMemo::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const int room = Room();
    if (commit.isEmpty() || CountedLength(commit) <= room) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent trimmed(event->preeditString(), event->attributes());
    trimmed.setCommitString(Fit(commit, std::max(room, 0)), event->replacementStart(),
                            event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&trimmed);
}

bool DescriptionMemo::canInsertFromMimeData(const QMimeData* source) const {
    if (source && source->hasUrls()) {
        const QList<QUrl> urls = source->urls();
        if (std::any_of(urls.begin(), urls.end(),
                        [](const QUrl& url) { return url.isLocalFile(); }))
            return false;
    }
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void DescriptionMemo::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    const QString fitted = Fit(source->text(), std::max(Room(), 0));
    if (!fitted.isEmpty())
        textCursor().insertText(fitted);
    ensureCursorVisible();
}

} // namespace vorlath
