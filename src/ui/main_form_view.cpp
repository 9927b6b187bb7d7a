// The window's size and the arena's zoom: the View menu, the room each panel
// gets as the window is resized, and the size and place at start.
#include "ui/Vorlath_Code.h"

#include "ui/arena_image.h"
#include "ui/caption_label.h"
#include "ui/editor_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace vorlath {

namespace {

// The panel on the right: its width and the height its controls need.
constexpr QSize RightPanelSize(381, 664);
// Between the arena's view and the window's edges and the panel on the right.
constexpr int ViewMargin = 8;
constexpr int ViewGap = 6;
// The line under the arena.
constexpr int BelowLineHeight = 66;
// The client area at start-up, arena at 100 %.
constexpr QSize StartClientSize(1045, 724);

const QString SizeKey = QStringLiteral("Window/Size");
const QString ZoomKey = QStringLiteral("Window/Zoom");

} // namespace

void TMainForm::CreateViewCommands() {
    Menu_View = new QMenu(ViewMenuText(), MainMenu1);
    Menu_View->setObjectName("Menu_View");
    MainMenu1->insertMenu(Menu_Tools->menuAction(), Menu_View);
    const auto item = [this](const char* name, const QString& caption,
                             const QList<QKeySequence>& keys) {
        QAction* action = Menu_View->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        return action;
    };
    Menu_ZoomIn =
        item("Menu_ZoomIn", ZoomInText(),
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    Menu_ZoomOut = item("Menu_ZoomOut", ZoomOutText(), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    Menu_ActualSize =
        item("Menu_ActualSize", ActualSizeText(), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    Menu_FitToWindow =
        item("Menu_FitToWindow", FitToWindowText(), {QKeySequence(Qt::CTRL | Qt::Key_9)});
    // Keys and menu items zoom about the pointer when it is over the arena.
    const auto anchor = [this]() -> std::optional<QPoint> {
        const QPoint at = MainImage->mapFromGlobal(QCursor::pos());
        if (MainImage->rect().contains(at))
            return at;
        return std::nullopt;
    };
    connect(Menu_ZoomIn, &QAction::triggered, this,
            [this, anchor] { RunHandler([&] { MainImage->ZoomIn(anchor()); }); });
    connect(Menu_ZoomOut, &QAction::triggered, this,
            [this, anchor] { RunHandler([&] { MainImage->ZoomOut(anchor()); }); });
    connect(Menu_ActualSize, &QAction::triggered, this,
            [this, anchor] { RunHandler([&] { MainImage->SetZoom(ActualSizeZoom, anchor()); }); });
    connect(Menu_FitToWindow, &QAction::triggered, this, [this] {
        RunHandler([this] { MainImage->SetZoom(MainImage->ZoomToFit(MainImage->size())); });
    });
    MainImage->OnZoomChanged = [this](int percent) {
        Label_Zoom->SetCaption(ZoomText(percent));
        Menu_ZoomIn->setEnabled(percent < ZoomSteps[std::size(ZoomSteps) - 1]);
        Menu_ZoomOut->setEnabled(percent > ZoomSteps[0]);
    };

    RightPanelBar_ = new QScrollBar(Qt::Vertical, centralWidget());
    RightPanelBar_->setObjectName("RightPanelBar");
    RightPanelBar_->hide();
    connect(RightPanelBar_, &QScrollBar::valueChanged, this, [this] { ArrangeClient(); });
}

void TMainForm::ArrangeClient() {
    const QSize client = centralWidget()->size();
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool panelScrolls = client.height() < RightPanelSize.height();
    const int bar = panelScrolls ? barWidth : 0;
    RightPanelBar_->setRange(0, panelScrolls ? RightPanelSize.height() - client.height() : 0);
    RightPanelBar_->setPageStep(client.height());
    RightPanelBar_->setSingleStep(24);
    RightPanelBar_->setGeometry(client.width() - barWidth, 0, barWidth, client.height());
    RightPanelBar_->setVisible(panelScrolls);

    const int right = client.width() - RightPanelSize.width() - bar;
    const QRect view(ViewMargin, ViewMargin, std::max(1, right - ViewGap - ViewMargin),
                     std::max(1, client.height() - ViewMargin - BelowLineHeight));
    MainImage->setGeometry(view);
    const int below = view.bottom() + 1;
    PlacePanels({right, -RightPanelBar_->value()}, {0, below}, {view.right() + 1, below});
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize && RightPanelBar_) {
        if (StartClient_ && isVisible())
            KeepStartClient();
        ArrangeClient();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::KeepStartClient() {
    // Where the menu bar came out taller or shorter than it said before the
    // window was shown, the window grows or shrinks by the difference once, so
    // that the arena keeps the room it was given.
    const int difference = StartClient_->height() - centralWidget()->height();
    StartClient_.reset();
    const QScreen* shown = screen();
    if (difference == 0 || !shown ||
        frameGeometry().height() + difference > shown->availableGeometry().height())
        return;
    resize(width(), height() + difference);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    KeepWindowSettings();
    QMainWindow::closeEvent(event);
}

void TMainForm::KeepWindowSettings() const {
    QSettings settings;
    settings.setValue(SizeKey, size());
    settings.setValue(ZoomKey, MainImage->Zoom());
}

void TMainForm::PlaceAtStart() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known only once the window is shown; until then a title bar
    // is allowed for where windows get one.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("xcb"))
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const int menuHeight = MainMenu1->sizeHint().height();
    const QSize start(StartClientSize.width(), StartClientSize.height() + menuHeight);

    const QSettings settings;
    QSize size = settings.value(SizeKey, start).toSize();
    if (!size.isValid())
        size = start;
    size = size.boundedTo(room).expandedTo(minimumSizeHint());
    resize(size);
    StartClient_ = QSize(size.width(), size.height() - menuHeight);
    // Sizes the client area and the view now, for the zoom that fits it.
    centralWidget()->resize(size.width(), size.height() - menuHeight);
    ArrangeClient();
    const int keptZoom = settings.value(ZoomKey, 0).toInt();
    int zoom = IsZoomStep(keptZoom) ? keptZoom : ActualSizeZoom;
    if (!IsZoomStep(keptZoom) && size != start)
        zoom = std::min(ActualSizeZoom, MainImage->ZoomToFit(MainImage->size()));
    MainImage->SetZoom(zoom);

    const QSize outer(size.width() + frame.left() + frame.right(),
                      size.height() + frame.top() + frame.bottom());
    const QPoint corner(available.left() + (available.width() - outer.width()) / 2,
                        available.top() + (available.height() - outer.height()) / 2);
    move(corner);
}

} // namespace vorlath
