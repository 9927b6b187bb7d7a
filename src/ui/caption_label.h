#pragma once

#include "ui/kept_picture.h"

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
    // Sets the background colour and paints it.
    void SetColour(const QColor& colour);
    QColor Colour() const;

    QSize sizeHint() const override;

    std::function<void()> OnClick;
    // When set, what the label paints over its background and under its
    // caption, in the label's coordinates.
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
    // Draws the label from its kept picture when it shows the caption it keeps
    // the size of, over the background it fills itself; false otherwise.
    bool DrawKeptPicture();

    // What the kept picture depends on.
    struct Look {
        QString Caption;
        QFont Font;
        qint64 Palette = 0;
        const QStyle* Style = nullptr;
        QSize Size;
        qreal PixelRatio = 0;
        bool Enabled = false;
        bool operator==(const Look&) const = default;
    };

    bool Pressed_ = false;
    std::optional<QString> SizedCaption_;
    KeptPicture<Look> Picture_;
    // Widths of the captions laid out lately in the label's font, so that a
    // label that goes back and forth between a few captions (a status, a
    // warning) lays each out once.
    mutable QHash<QString, int> Widths_;
};

} // namespace vorlath
