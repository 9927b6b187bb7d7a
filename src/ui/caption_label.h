#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>

#include <functional>
#include <optional>

namespace vorlath {

// A label that sizes itself to its caption, trailing spaces included (the swatch
// captions are padded so that the lit labels line up), also when its font
// changes, and reports clicks.
class CaptionLabel : public QLabel {
  public:
    explicit CaptionLabel(const QString& caption, QWidget* parent = nullptr);

    // Replaces the caption and resizes the label to it.
    void SetCaption(const QString& caption);
    // Keeps the label at the size of widest, whatever its caption, for a label
    // whose captions are widest or none: a new caption then only repaints it,
    // and widest is drawn from a picture kept while the label's look stays.
    void KeepSizeOf(const QString& widest);
    // For a label whose captions come back (the pointer's position, a file's
    // name and status as edits are undone and redone): the pictures and sizes
    // of up to count of the captions it showed lately are kept while the
    // label's look stays, so that showing one of them again lays out no text;
    // and the label is held at the size of its caption, so that a new one of
    // the same size only repaints it.
    void KeepRecentCaptions(int count);
    // Sets the background colour and paints it.
    void SetColour(const QColor& colour);
    QColor Colour() const;

    QSize sizeHint() const override;

    std::function<void()> OnClick;
    // When set, what the label paints over its background and under its
    // caption, in the label's coordinates: what its parent shows beneath it.
    // Kept pictures take it to change only with the label's place and the
    // parent's size, palette and style.
    std::function<void(QPainter&)> OnPaintUnderCaption;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ShowCaption(const QString& caption);
    // Resizes the label to its caption, or the caption it keeps the size of,
    // in its font.
    void FitCaption();
    // The size of caption on one line in the label's font.
    QSize CaptionSize(const QString& caption) const;
    // Draws the label from a kept picture of its caption (the caption it
    // keeps the size of, or a recent one), over the background it fills
    // itself; false when the label paints otherwise.
    bool DrawKeptPicture();
    // Draws the label as it paints a one-line plain caption: its background,
    // then the caption through the style.
    void DrawCaption(QPainter& painter);

    // What the kept pictures depend on besides their captions and the
    // label's size, which each picture has.
    struct Look {
        QFont Font;
        qint64 Palette = 0;
        const QStyle* Style = nullptr;
        qreal PixelRatio = 0;
        bool Enabled = false;
        // What is painted under the caption, where the label paints it.
        QRect Place;
        QSize ParentSize;
        qint64 ParentPalette = 0;
        const QStyle* ParentStyle = nullptr;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    bool Pressed_ = false;
    std::optional<QString> SizedCaption_;
    // Pictures by caption, all drawn at PicturesLook_.
    Look PicturesLook_;
    QHash<QString, QImage> Pictures_;
    int RecentCaptions_ = 0;
    // Widths of the captions laid out lately in the label's font, so that a
    // label that goes back and forth between a few captions (a status, a
    // warning) lays each out once.
    mutable QHash<QString, int> Widths_;
    // The height of a line in the label's font, kept with the widths.
    mutable std::optional<int> LineHeight_;
};

} // namespace vorlath
