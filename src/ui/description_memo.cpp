#include "ui/description_memo.h"

#include "document/format/arena_record.h"
#include "document/format/description_text.h"
#include "ui/editor_texts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <string_view>
#include <utility>

namespace vorlath {

namespace {

static_assert(DescriptionMemo::MaxLength <= record_layout::DescriptionSize,
              "what the user may enter must fit the file whole");

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Text from outside with its line breaks as the memo keeps them, so that it is
// counted as it will be held: CR LF, a lone CR and the Unicode separators
// each become one "\n".
QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text)
        if (c == u'\r' || IsLineBreak(c))
            c = u'\n';
    return text;
}

// What the text control inserts for a key, by its own rule: a line break for
// Enter and Shift+Enter, else the key's text when printable, a format mark or
// a surrogate pair. Ctrl and Ctrl+Shift alone insert nothing, while Ctrl+Alt
// does (AltGr on Windows). Tab moves the focus and inserts nothing.
QString KeyInsertion(const QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator))
        return QStringLiteral("\n");
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const QChar first = text[0];
    if (first.category() == QChar::Other_Format)
        return text;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return {};
    if (first.isPrint() || first.category() == QChar::Other_PrivateUse || first.isSurrogate())
        return text;
    return {};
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

bool DescriptionMemo::Admits(const QString& inserted) {
    if (!IsStorableDescription(Utf16(inserted))) {
        QToolTip::showText(mapToGlobal(cursorRect().bottomLeft()), QString(RefusedCharacterText),
                           this);
        return false;
    }
    const QString selected = textCursor().selectedText();
    return CountedLength(Text()) - CountedLength(selected) + CountedLength(inserted) <= MaxLength;
}

void DescriptionMemo::PutBack(const QString& text) {
    PutBack_ = text;
    // An edit under way still works on the text; the queued call is for the
    // edits that come by no handler of the memo's (the context menu).
    QMetaObject::invokeMethod(
        this, [this] { ApplyPutBack(); }, Qt::QueuedConnection);
}

void DescriptionMemo::ApplyPutBack() {
    if (!PutBack_)
        return;
    const QString text = *std::exchange(PutBack_, std::nullopt);
    const int position = textCursor().position();
    {
        const QSignalBlocker blocker(this);
        setPlainText(text);
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

bool DescriptionMemo::IsUndoOrRedoKey(const QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool DescriptionMemo::IsArenaOnlyKey(const QKeyEvent* event) {
    const QKeyCombination key = event->keyCombination();
    return key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V) ||
           key == QKeyCombination(Qt::NoModifier, Qt::Key_Escape);
}

bool DescriptionMemo::event(QEvent* event) {
    // Claimed before any shortcut of the window sees them. The editing keys
    // the memo knows (Ctrl+C, Ctrl+V, Delete, letters ...) it claims itself;
    // the arena's other keys do nothing while the memo has the keyboard.
    if (event->type() == QEvent::ShortcutOverride &&
        (IsUndoOrRedoKey(static_cast<QKeyEvent*>(event)) ||
         IsArenaOnlyKey(static_cast<QKeyEvent*>(event)))) {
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
    const QString inserted = KeyInsertion(event);
    if (!inserted.isEmpty() && !Admits(inserted)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    ApplyPutBack();
}

void DescriptionMemo::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString typed = WithLineFeeds(commit);
    // Refused whole: the composition ends without a commit.
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    if (Admits(typed)) {
        if (typed == commit) {
            QPlainTextEdit::inputMethodEvent(event);
            ApplyPutBack();
            return;
        }
        changed.setCommitString(typed, event->replacementStart(), event->replacementLength());
    }
    QPlainTextEdit::inputMethodEvent(&changed);
    ApplyPutBack();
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
    // A paste or a drop is taken whole or not at all.
    if (!source || !source->hasText())
        return;
    const QString typed = WithLineFeeds(source->text());
    if (typed.isEmpty() || !Admits(typed))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(typed);
    setTextCursor(cursor);
    ensureCursorVisible();
    ApplyPutBack();
}

} // namespace vorlath
