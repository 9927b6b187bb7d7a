#pragma once

#include <QPlainTextEdit>

namespace vorlath {

// The description memo. The user can enter at most MaxLength characters by
// typing, pasting, dropping or through an input method; a line break counts as
// the two characters it takes in a file. Text set by the program (a loaded
// description) is shown whole whatever its length, and undo only goes back
// through states the memo has held, so it never makes the text longer than that.
// While it has the focus, Ctrl+Z undoes and Ctrl+Y and Ctrl+Shift+Z redo its own
// text; the window's commands on those keys wait.
class DescriptionMemo : public QPlainTextEdit {
  public:
    static constexpr int MaxLength = 50;

    explicit DescriptionMemo(QWidget* parent = nullptr);

    // Length as counted against MaxLength.
    static int CountedLength(const QString& text);

    // The text as the memo holds it, with "\n" between lines. Unlike
    // toPlainText, it keeps no-break spaces (Alt+0160) as they are.
    QString Text() const;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Files are the window's to take: an arena file dropped on the memo is
    // loaded, not pasted as its name.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z.
    static bool IsUndoOrRedoKey(const QKeyEvent* event);
    // How many counted characters may replace the current selection.
    int Room() const;
    // The longest start of text that fits into room.
    static QString Fit(const QString& text, int room);
};

} // namespace vorlath
