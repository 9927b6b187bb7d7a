#include "ui/arena_image.h"

#include "arena/view/arena_drawing.h"
#include "arena/view/painted_image.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlath {

namespace {

// Positions are whole pixels; floor keeps -0.5 at -1 rather than 0.
int Pixel(qreal coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

const QColor AxisColour(255, 255, 255);

// Two pixels wide on an even-sided image, one on an odd-sided one, so that the
// line sits exactly on the middle of the image and mirrors onto itself.
int AxisWidth(int imageSide) {
    return imageSide % 2 == 0 ? 2 : 1;
}

} // namespace

ArenaImage::ArenaImage(QWidget* parent)
    : QWidget(parent), HorizontalBar_(new QScrollBar(Qt::Horizontal, this)),
      VerticalBar_(new QScrollBar(Qt::Vertical, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true); // the position read-out follows the pointer without a button
    setCursor(Qt::CrossCursor);
    for (QScrollBar* bar : {HorizontalBar_, VerticalBar_}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            ScrollTo({HorizontalBar_->value(), VerticalBar_->value()});
        });
    }
    // Space is watched wherever the keyboard is, as long as the pointer is here.
    QApplication::instance()->installEventFilter(this);
}

ArenaImage::~ArenaImage() {
    QApplication::instance()->removeEventFilter(this);
}

void ArenaImage::ShowArena(const ArenaGrid& grid, const CellPictures& pictures,
                           const ImageGeometry& geometry) {
    Grid_ = &grid;
    Pictures_ = &pictures;
    Geometry_ = geometry;
    ZoomedPictures_.reset();
    Kept_.Forget();
    UpdateScrollBars();
    CellsChanged(QRect(0, 0, geometry.ImageSide, geometry.ImageSide));
}

ZoomedImage ArenaImage::Shown() const {
    return {Zoom_, devicePixelRatioF()};
}

int ArenaImage::ShownSide(int percent) const {
    const ZoomedImage shown{percent, devicePixelRatioF()};
    return static_cast<int>(
        std::ceil(shown.Geometry().ImageSide / shown.ImagePixelsPerLogical() - 1e-9));
}

const CellPictures& ArenaImage::ShownPictures() const {
    const ImageGeometry geometry = Shown().Geometry();
    if (geometry.CellPixels == Pictures_->CellPixels())
        return *Pictures_;
    if (!ZoomedPictures_ || ZoomedPictures_->CellPixels() != geometry.CellPixels)
        ZoomedPictures_ = Pictures_->Scaled(geometry.CellPixels);
    return *ZoomedPictures_;
}

QRect ArenaImage::ViewRect(const QRect& image) const {
    return ViewRect(image, Shown().ImagePixelsPerLogical());
}

QRect ArenaImage::ViewRect(const QRect& image, double perLogical) const {
    if (image.isEmpty())
        return {};
    const QRect shifted = image.translated(-Scroll_);
    const int left = static_cast<int>(std::floor(shifted.left() / perLogical));
    const int top = static_cast<int>(std::floor(shifted.top() / perLogical));
    const int right = static_cast<int>(std::ceil((shifted.right() + 1) / perLogical));
    const int bottom = static_cast<int>(std::ceil((shifted.bottom() + 1) / perLogical));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void ArenaImage::CellsChanged(const QRect& pixels) {
    Bitmap_.reset();
    if (pixels.isEmpty())
        return;
    // From the 100 % image to the shown one, cell by cell.
    const int p = Geometry_.CellPixels;
    const int shownCell = Shown().Geometry().CellPixels;
    const QRect cells(QPoint(pixels.left() / p, pixels.top() / p),
                      QPoint(pixels.right() / p, pixels.bottom() / p));
    Kept_.Changed(cells.left(), GridSize - 1 - cells.top(), cells.right(),
                  GridSize - 1 - cells.bottom());
    update(ViewRect(QRect(cells.topLeft() * shownCell,
                          (cells.bottomRight() + QPoint(1, 1)) * shownCell - QPoint(1, 1))));
}

void ArenaImage::SetBordersOn(bool bordersOn) {
    BordersOn_ = bordersOn;
    Bitmap_.reset();
    update();
}

const QImage& ArenaImage::Bitmap() const {
    if (!Bitmap_) {
        if (Grid_) {
            Bitmap_ = DrawArena(*Pictures_, Geometry_, *Grid_, BordersOn_);
        } else {
            Bitmap_.emplace(Geometry_.ImageSide, Geometry_.ImageSide, CellPictures::Format);
            Bitmap_->fill(Qt::white);
        }
    }
    return *Bitmap_;
}

QRect ArenaImage::LeftRightAxisRect(int imageSide) {
    const int width = AxisWidth(imageSide);
    return {(imageSide - width) / 2, 0, width, imageSide};
}

QRect ArenaImage::TopBottomAxisRect(int imageSide) {
    const int width = AxisWidth(imageSide);
    return {0, (imageSide - width) / 2, imageSide, width};
}

void ArenaImage::SetMirrorAxes(bool leftRight, bool topBottom) {
    if (leftRight != LeftRightAxis_)
        update(ViewRect(LeftRightAxisRect(Shown().Geometry().ImageSide)));
    if (topBottom != TopBottomAxis_)
        update(ViewRect(TopBottomAxisRect(Shown().Geometry().ImageSide)));
    LeftRightAxis_ = leftRight;
    TopBottomAxis_ = topBottom;
}

void ArenaImage::SetOverlay(ArenaOverlay overlay) {
    if (overlay == Overlay_)
        return;
    // Where each cell is drawn on the widget, in logical pixels (rounded out
    // to whole ones where the zoom does not fall on them); the zoom is read
    // once, as the placement is asked for many cells.
    const ZoomedImage shown = Shown();
    const CellPlacement place = [this, geometry = shown.Geometry(),
                                 perLogical = shown.ImagePixelsPerLogical()](CellPos cell) {
        return ViewRect(CellRect(geometry, cell.Column, cell.Row), perLogical);
    };
    OverlayCells cells(overlay);
    update(OverlayChange(Overlay_, OverlayCells_, overlay, cells, place));
    Overlay_ = std::move(overlay);
    OverlayCells_ = std::move(cells);
    OverlayPicture_.reset();
}

QSize ArenaImage::ViewportSize() const {
    return {width() - (VerticalBar_->isVisible() ? VerticalBar_->width() : 0),
            height() - (HorizontalBar_->isVisible() ? HorizontalBar_->height() : 0)};
}

void ArenaImage::UpdateScrollBars() {
    const int side = ShownSide(Zoom_);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A bar takes room from the other direction, which may then need one too.
    bool horizontal = side > width();
    bool vertical = side > height();
    horizontal = side > width() - (vertical ? barWidth : 0);
    vertical = side > height() - (horizontal ? barWidth : 0);
    HorizontalBar_->setGeometry(0, height() - barWidth, width() - (vertical ? barWidth : 0),
                                barWidth);
    VerticalBar_->setGeometry(width() - barWidth, 0, barWidth,
                              height() - (horizontal ? barWidth : 0));
    HorizontalBar_->setVisible(horizontal);
    VerticalBar_->setVisible(vertical);

    // The bars count in shown-image pixels.
    const double perLogical = Shown().ImagePixelsPerLogical();
    const int imageSide = Shown().Geometry().ImageSide;
    const QSize view = ViewportSize();
    const QSize viewPixels(static_cast<int>(std::floor(view.width() * perLogical)),
                           static_cast<int>(std::floor(view.height() * perLogical)));
    const QSignalBlocker blockHorizontal(HorizontalBar_);
    const QSignalBlocker blockVertical(VerticalBar_);
    HorizontalBar_->setRange(0, horizontal ? std::max(0, imageSide - viewPixels.width()) : 0);
    VerticalBar_->setRange(0, vertical ? std::max(0, imageSide - viewPixels.height()) : 0);
    HorizontalBar_->setPageStep(std::max(1, viewPixels.width()));
    VerticalBar_->setPageStep(std::max(1, viewPixels.height()));
    const int step = Shown().Geometry().CellPixels * 3;
    HorizontalBar_->setSingleStep(step);
    VerticalBar_->setSingleStep(step);
    HorizontalBar_->setValue(Scroll_.x());
    VerticalBar_->setValue(Scroll_.y());
    ScrollTo({HorizontalBar_->value(), VerticalBar_->value()});
}

void ArenaImage::ScrollTo(QPoint scroll) {
    scroll.setX(std::clamp(scroll.x(), 0, HorizontalBar_->maximum()));
    scroll.setY(std::clamp(scroll.y(), 0, VerticalBar_->maximum()));
    if (scroll == Scroll_)
        return;
    Scroll_ = scroll;
    {
        const QSignalBlocker blockHorizontal(HorizontalBar_);
        const QSignalBlocker blockVertical(VerticalBar_);
        HorizontalBar_->setValue(scroll.x());
        VerticalBar_->setValue(scroll.y());
    }
    update();
}

void ArenaImage::SetZoom(int percent, std::optional<QPoint> anchor) {
    if (!IsZoomStep(percent) || percent == Zoom_)
        return;
    const QPoint at =
        anchor.value_or(QPoint(ViewportSize().width() / 2, ViewportSize().height() / 2));
    // The point of the arena under the anchor, in cells.
    const ZoomedImage before = Shown();
    const double cellsX = double(before.ImageX(at.x(), Scroll_.x())) / before.Geometry().CellPixels;
    const double cellsY = double(before.ImageY(at.y(), Scroll_.y())) / before.Geometry().CellPixels;
    Zoom_ = percent;
    const ZoomedImage after = Shown();
    const int cell = after.Geometry().CellPixels;
    const QPoint scroll(static_cast<int>(std::lround(cellsX * cell)) - after.ImageX(at.x(), 0),
                        static_cast<int>(std::lround(cellsY * cell)) - after.ImageY(at.y(), 0));
    UpdateScrollBars();
    Scroll_ = QPoint(-1, -1); // scrolls and repaints even to the same place
    ScrollTo(scroll);
    update();
    if (OnZoomChanged)
        OnZoomChanged(Zoom_);
}

void ArenaImage::ZoomIn(std::optional<QPoint> anchor) {
    const auto next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), Zoom_);
    if (next != std::end(ZoomSteps))
        SetZoom(*next, anchor);
}

void ArenaImage::ZoomOut(std::optional<QPoint> anchor) {
    const auto at = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), Zoom_);
    if (at != std::begin(ZoomSteps))
        SetZoom(*(at - 1), anchor);
}

int ArenaImage::ZoomToFit(QSize view) const {
    int fit = ZoomSteps[0];
    for (const int percent : ZoomSteps)
        if (ShownSide(percent) <= std::min(view.width(), view.height()))
            fit = percent;
    return fit;
}

void ArenaImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateScrollBars();
}

void ArenaImage::paintEvent(QPaintEvent* event) {
    ++PaintCount_;
    QPainter painter(this);
    const ZoomedImage shown = Shown();
    const double perLogical = shown.ImagePixelsPerLogical();
    // Painted in shown-image pixels: at other zooms than 100 % those are device
    // pixels, so each cell covers whole device pixels.
    painter.scale(1 / perLogical, 1 / perLogical);
    painter.translate(-Scroll_);
    const auto toImage = [&](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft()) * perLogical, QSizeF(logical.size()) * perLogical)
            .toAlignedRect()
            .translated(Scroll_);
    };
    const QRect area = toImage(event->rect());
    const int side = shown.Geometry().ImageSide;
    const QRect image(0, 0, side, side);
    // Beyond the arena: the window's background.
    const QRegion beyond = QRegion(area).subtracted(image);
    for (const QRect& rect : beyond)
        painter.fillRect(rect, palette().color(QPalette::Window));
    const ImageGeometry geometry = shown.Geometry();
    if (!OverlayPicture_ || OverlayGeometry_ != geometry) {
        OverlayPicture_.emplace(Overlay_, OverlayCells_, [&geometry](CellPos cell) {
            return CellRect(geometry, cell.Column, cell.Row);
        });
        OverlayGeometry_ = geometry;
    }
    // The mirror axes and the overlay, drawn within area over whatever cells
    // were repainted.
    const QRect leftRightAxis = LeftRightAxisRect(side);
    const QRect topBottomAxis = TopBottomAxisRect(side);
    const auto drawOverCells = [&](const QRect& within) {
        if (LeftRightAxis_)
            painter.fillRect(leftRightAxis & within, AxisColour);
        if (TopBottomAxis_)
            painter.fillRect(topBottomAxis & within, AxisColour);
        OverlayPicture_->Draw(painter, within);
    };
    if (!Grid_) {
        painter.fillRect(area & image, Qt::white);
        drawOverCells(area);
    } else if (perLogical == shown.PixelRatio) {
        // Image pixels are device pixels: the kept cells are copied. An overlay
        // that moves repaints scattered strips. Each is written straight onto
        // the window's pixels where it can be; otherwise it is painted under a
        // clip of its own rectangle (the window's clip still applies beneath
        // it), as under a clip of many the painter copies images many times
        // slower.
        const CellPictures& pictures = ShownPictures();
        // Asked for once, when a strip first could use it. The clip of a
        // strip painted before is no bound on the others: each strip painted
        // sets its own.
        std::optional<std::optional<ImagePlace>> inPlace;
        const auto place = [&]() -> const std::optional<ImagePlace>& {
            if (!inPlace) {
                painter.setClipping(false);
                inPlace = WholePartsPlace(painter, *event, perLogical);
            }
            return *inPlace;
        };
        for (const QRect& part : event->region()) {
            const QRect pixels = toImage(part);
            // A strip of cells the copy holds, under lines alone: a copy of
            // its lines, and its outline and axes written over them, cost far
            // less than the painter's clip, copy and fills.
            if (OverlayPicture_->OpaqueIn(pixels) &&
                Kept_.Shows(geometry, BordersOn_, pixels & image) && place()) {
                const ImagePlace& at = *place();
                Kept_.CopyInPlace(at, pixels & image);
                if (LeftRightAxis_)
                    FillInPlace(at, leftRightAxis & pixels, AxisColour.rgb());
                if (TopBottomAxis_)
                    FillInPlace(at, topBottomAxis & pixels, AxisColour.rgb());
                OverlayPicture_->DrawInPlace(at, pixels);
                continue;
            }
            painter.setClipRect(pixels);
            Kept_.Draw(painter, pictures, geometry, *Grid_, BordersOn_, pixels & image);
            drawOverCells(pixels);
        }
    } else {
        // The strips' edges may fall between device pixels: only the window's
        // clip keeps to them.
        const CellPictures& pictures = ShownPictures();
        for (const QRect& part : event->region())
            DrawCells(painter, pictures, geometry, *Grid_, BordersOn_, toImage(part) & image);
        drawOverCells(area);
    }
}

std::optional<ImagePlace> ArenaImage::WholePartsPlace(QPainter& painter, const QPaintEvent& event,
                                                      double perLogical) const {
    // Whole device pixels to a logical one keep the parts apart and in order.
    const int scale = static_cast<int>(perLogical);
    if (scale != perLogical)
        return std::nullopt;
    std::vector<QRect> parts;
    parts.reserve(static_cast<std::size_t>(event.region().rectCount()));
    for (const QRect& part : event.region())
        parts.emplace_back(part.topLeft() * scale + Scroll_, part.size() * scale);
    QRegion pixels;
    pixels.setRects(parts.data(), static_cast<int>(parts.size()));
    return PaintedImagePlace(painter, pixels);
}

void ArenaImage::EndStroke() {
    if (!StrokeOpen_)
        return;
    StrokeOpen_ = false;
    if (OnStrokeEnd)
        OnStrokeEnd();
}

bool ArenaImage::event(QEvent* event) {
    // The window hands both on to its children; the release may then never come.
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::WindowBlocked)
        EndStroke();
    if (event->type() == QEvent::WindowDeactivate)
        SpaceHeld_ = false;
    return QWidget::event(event);
}

bool ArenaImage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
        return QWidget::eventFilter(watched, event);
    // Space held with the pointer over the view is for panning; text controls
    // that have the keyboard still take it as typing.
    const QWidget* focus = QApplication::focusWidget();
    const bool typing = focus && focus->inherits("QPlainTextEdit");
    if (event->type() == QEvent::KeyPress && !typing && underMouse()) {
        if (!key->isAutoRepeat()) {
            SpaceHeld_ = true;
            setCursor(Qt::OpenHandCursor);
        }
        return true;
    }
    if (event->type() == QEvent::KeyRelease && SpaceHeld_) {
        if (!key->isAutoRepeat()) {
            SpaceHeld_ = false;
            PanFrom_.reset();
            setCursor(Qt::CrossCursor);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ArenaImage::hideEvent(QHideEvent* event) {
    EndStroke();
    QWidget::hideEvent(event);
}

void ArenaImage::wheelEvent(QWheelEvent* event) {
    const QPoint steps = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const QPointF local = event->position();
        const QPoint at(Pixel(local.x()), Pixel(local.y()));
        if (steps.y() > 0)
            ZoomIn(at);
        else if (steps.y() < 0)
            ZoomOut(at);
        event->accept();
        return;
    }
    // Shift turns the wheel sideways.
    QScrollBar* bar = event->modifiers().testFlag(Qt::ShiftModifier) || steps.y() == 0
                          ? HorizontalBar_
                          : VerticalBar_;
    const int delta = steps.y() != 0 ? steps.y() : steps.x();
    if (bar->isVisible())
        bar->setValue(bar->value() - delta * bar->singleStep() / 120);
    event->accept();
}

QPointF ArenaImage::PointerPosition(const QSinglePointEvent& event) const {
    // On a scaled screen the toolkit rounds the pointer to whole logical
    // pixels, so the last device pixels of one logical pixel would read as
    // the next. The window system still knows the device pixel; it is taken
    // when it rounds to the event's position, that is, when the pointer has
    // not moved on since.
    const QPointF reported = event.position();
    const double ratio = devicePixelRatioF();
    if (ratio == 1 || !PointerInWindow)
        return reported;
    const std::optional<QPoint> device = PointerInWindow();
    if (!device)
        return reported;
    const QPointF exact = QPointF(*device) / ratio - QPointF(mapTo(window(), QPoint(0, 0)));
    if (std::abs(exact.x() - reported.x()) > 0.5 || std::abs(exact.y() - reported.y()) > 0.5)
        return reported;
    return exact;
}

QPoint ArenaImage::ToolPosition(const QSinglePointEvent& event) const {
    const QPointF position = PointerPosition(event);
    const ZoomedImage shown = Shown();
    return {shown.ImageX(Pixel(position.x()), Scroll_.x()),
            shown.ToolY(Pixel(position.y()), Scroll_.y())};
}

void ArenaImage::mousePressEvent(QMouseEvent* event) {
    if (SpaceHeld_ && event->button() == Qt::LeftButton && !StrokeOpen_) {
        PanFrom_ = event->position().toPoint();
        PanScroll_ = Scroll_;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (PanFrom_)
        return;
    if (event->buttons() == event->button()) {
        StrokeOpen_ = true;
        if (OnStrokeBegin)
            OnStrokeBegin();
    }
    const QPoint at = ToolPosition(*event);
    if (OnMouseDown)
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ArenaImage::mouseMoveEvent(QMouseEvent* event) {
    if (PanFrom_) {
        const double perLogical = Shown().ImagePixelsPerLogical();
        const QPointF moved = QPointF(event->position().toPoint() - *PanFrom_) * perLogical;
        ScrollTo(PanScroll_ - moved.toPoint());
        return;
    }
    if (event->buttons() == Qt::NoButton)
        EndStroke();
    const QPoint at = ToolPosition(*event);
    if (OnMouseMove)
        OnMouseMove(event->buttons(), event->modifiers(), at.x(), at.y());
}

void ArenaImage::leaveEvent(QEvent* event) {
    if (OnPointerLeave)
        OnPointerLeave();
    QWidget::leaveEvent(event);
}

void ArenaImage::mouseReleaseEvent(QMouseEvent* event) {
    if (PanFrom_) {
        if (event->button() == Qt::LeftButton) {
            PanFrom_.reset();
            setCursor(SpaceHeld_ ? Qt::OpenHandCursor : Qt::CrossCursor);
        }
        return;
    }
    if (event->buttons() == Qt::NoButton)
        EndStroke();
}

} // namespace vorlath
