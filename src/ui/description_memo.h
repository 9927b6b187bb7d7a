#pragma once

#include <QPlainTextEdit>

#include <optional>

namespace vorlath {

// The description memo. It takes from the user only text that an arena file
// holds as it is shown: a key, a paste, a drop or input-method text that
// brings a character outside Windows-1252 is refused whole, with a tooltip
// that says why, and so is one that would make the text longer than
// MaxLength characters, a line break counting as the two it takes in a file.
// Text set by the program (a loaded description) is shown whole whatever its
// length, and undo only goes back through states the memo has held, so it
// never makes the text longer than that. While it has the focus, Ctrl+Z
// undoes and Ctrl+Y and Ctrl+Shift+Z redo its own text; the window's commands
// on those keys wait.
class DescriptionMemo : public QPlainTextEdit {
  public:
    static constexpr int MaxLength = 50;

    explicit DescriptionMemo(QWidget* parent = nullptr);

    // Length as counted against MaxLength: the bytes the text takes in a file.
    static int CountedLength(const QString& text);

    // The text as the memo holds it, with "\n" between lines. Unlike
    // toPlainText, it keeps no-break spaces (Alt+0160) as they are.
    QString Text() const;

    // Gives the memo text back in place of an edit the document refused, as
    // soon as the edit has ended.
    void PutBack(const QString& text);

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
    // A key of the arena's that a text control would not take for its own:
    // Ctrl+Shift+C, Ctrl+Shift+V, Esc.
    static bool IsArenaOnlyKey(const QKeyEvent* event);
    // Whether inserted, in place of the selection, keeps the text one that a
    // file holds as it is and within MaxLength. A character outside the code
    // page is told in a tooltip.
    bool Admits(const QString& inserted);
    void ApplyPutBack();

    std::optional<QString> PutBack_;
};

} // namespace vorlath
