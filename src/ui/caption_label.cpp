#include "ui/caption_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace vorlath {

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    ShowCaption(caption);
}

void CaptionLabel::SetCaption(const QString& caption) {
    // Handlers set the status and the warnings after every change; the same
    // caption again costs neither a layout nor a repaint.
    if (caption != text())
        ShowCaption(caption);
}

void CaptionLabel::ShowCaption(const QString& caption) {
    setText(caption);
    FitCaption();
}

void CaptionLabel::KeepSizeOf(const QString& widest) {
    SizedCaption_ = widest;
    FitCaption();
}

void CaptionLabel::FitCaption() {
    if (SizedCaption_)
        setFixedSize(CaptionSize(*SizedCaption_));
    else if (!wordWrap())
        resize(sizeHint());
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Widths_.clear();
        FitCaption();
    }
}

void CaptionLabel::SetColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
}

QColor CaptionLabel::Colour() const {
    return palette().color(QPalette::Window);
}

QSize CaptionLabel::sizeHint() const {
    if (!pixmap().isNull() || wordWrap())
        return QLabel::sizeHint();
    return CaptionSize(text());
}

QSize CaptionLabel::CaptionSize(const QString& caption) const {
    const QFontMetrics metrics(font());
    auto width = Widths_.constFind(caption);
    if (width == Widths_.cend()) {
        constexpr qsizetype KeptWidths = 16;
        if (Widths_.size() >= KeptWidths)
            Widths_.clear();
        width = Widths_.insert(caption, metrics.horizontalAdvance(caption));
    }
    return {*width, metrics.height()};
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    if (DrawKeptPicture())
        return;
    if (OnPaintUnderCaption) {
        QPainter painter(this);
        OnPaintUnderCaption(painter);
    }
    QLabel::paintEvent(event);
}

bool CaptionLabel::DrawKeptPicture() {
    // The picture holds the background: a see-through label paints as usual.
    if (!SizedCaption_ || text() != *SizedCaption_ || !autoFillBackground() ||
        OnPaintUnderCaption || !pixmap().isNull())
        return false;
    const Look look{text(),     font(), palette().cacheKey(), style(), size(), devicePixelRatioF(),
                    isEnabled()};
    const QImage& picture =
        Picture_.For(look, size(), devicePixelRatioF(), [this](QPainter& picture) {
            // As the label paints a one-line plain caption: its background,
            // then the caption through the style.
            picture.setLayoutDirection(layoutDirection());
            picture.setFont(font());
            picture.fillRect(rect(), palette().brush(backgroundRole()));
            const Qt::LayoutDirection direction =
                text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                              (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                            : Qt::TextForceRightToLeft);
            style()->drawItemText(&picture, contentsRect(), flags, palette(), isEnabled(), text(),
                                  foregroundRole());
        });
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
    return true;
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) {
    Pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a left press and release over the label, as with a button.
void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = Pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    Pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && OnClick)
        OnClick();
}

} // namespace vorlath
