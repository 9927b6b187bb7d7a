#include "ui/caption_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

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

void CaptionLabel::KeepRecentCaptions(int count) {
    RecentCaptions_ = count;
    FitCaption();
}

void CaptionLabel::FitCaption() {
    if (SizedCaption_) {
        setFixedSize(CaptionSize(*SizedCaption_));
    } else if (!wordWrap() && RecentCaptions_ > 0) {
        // Held at its size: a label of a fixed size asks its parent for no
        // new layout when its text changes, as the position does at each
        // move of the pointer.
        setFixedSize(sizeHint());
    } else if (!wordWrap()) {
        resize(sizeHint());
    }
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        Widths_.clear();
        LineHeight_.reset();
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
    // The line height is kept whenever a width is.
    auto width = Widths_.constFind(caption);
    if (width == Widths_.cend()) {
        const QFontMetrics metrics(font());
        LineHeight_ = metrics.height();
        const qsizetype keptWidths = std::max(16, RecentCaptions_);
        if (Widths_.size() >= keptWidths)
            Widths_.clear();
        width = Widths_.insert(caption, metrics.horizontalAdvance(caption));
    }
    return {*width, *LineHeight_};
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
    const bool sized = SizedCaption_ && text() == *SizedCaption_;
    if ((!sized && RecentCaptions_ == 0) || !autoFillBackground() || !pixmap().isNull())
        return false;
    const Look look = CurrentLook();
    const qreal ratio = look.PixelRatio;
    if (!(look == PicturesLook_)) {
        Pictures_.clear();
        PicturesLook_ = look;
    }
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    auto picture = Pictures_.find(text());
    if (picture == Pictures_.end() || picture->size() != pixels) {
        if (picture == Pictures_.end() && Pictures_.size() >= std::max(1, RecentCaptions_))
            Pictures_.clear();
        QImage image(pixels, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            DrawCaption(painter);
        }
        picture = Pictures_.insert(text(), image);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *picture);
    return true;
}

CaptionLabel::Look CaptionLabel::CurrentLook() const {
    Look look;
    look.Font = font();
    look.Palette = palette().cacheKey();
    look.Style = style();
    look.PixelRatio = devicePixelRatioF();
    look.Enabled = isEnabled();
    if (OnPaintUnderCaption && parentWidget()) {
        look.Place = geometry();
        look.ParentSize = parentWidget()->size();
        look.ParentPalette = parentWidget()->palette().cacheKey();
        look.ParentStyle = parentWidget()->style();
    }
    return look;
}

void CaptionLabel::DrawCaption(QPainter& painter) {
    painter.setLayoutDirection(layoutDirection());
    painter.setFont(font());
    painter.fillRect(rect(), palette().brush(backgroundRole()));
    if (OnPaintUnderCaption) {
        painter.save();
        OnPaintUnderCaption(painter);
        painter.restore();
    }
    const Qt::LayoutDirection direction =
        text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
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
