// The X11 hot key and keystrokes on Qt's own connection to the X server.

#include "gamelink/platform/system_game_keyboard.h"
#include "gamelink/platform/unsupported_game_keyboard.h"
#include "gamelink/platform/x11/x11_hot_key_grab.h"
#include "gamelink/platform/x11/x11_keyboard.h"
#include "gamelink/platform/x11/x11_window_focus.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <xcb/xcb.h>

namespace vorlath::platform {

namespace {

class QtX11HotKey : public GlobalHotKey, public QAbstractNativeEventFilter {
  public:
    QtX11HotKey(xcb_connection_t* connection, xcb_window_t root) : Grab_(connection, root) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~QtX11HotKey() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    HotKeyResult Register(std::function<void()> onPress) override {
        // The press is handled from the event loop, not inside the filter: the
        // handler may open a message box with an event loop of its own.
        return Grab_.Register([onPress = std::move(onPress)] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), onPress, Qt::QueuedConnection);
        });
    }
    void Release() override { Grab_.Release(); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        return eventType == "xcb_generic_event_t" && Grab_.HandleEvent(message);
    }

  private:
    X11HotKeyGrab Grab_;
};

// Spare keys borrowed for a line are given back once no line has been typed
// for this long. Nothing tells when a receiver has read the mapping it was
// typed with: Wine reads a line in about a tick, but on a busy machine falls
// seconds behind, and a mapping given back before it got there turns the
// borrowed characters into others. Lines follow each other every 400 ms, so
// the keys stay borrowed for a whole transfer and some time after.
constexpr int SpareKeysKeptMs = 30000;

class QtX11Keyboard : public X11Keyboard, public QAbstractNativeEventFilter {
  public:
    explicit QtX11Keyboard(xcb_connection_t* connection) : X11Keyboard(connection, true) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        RestoreTimer_.setSingleShot(true);
        RestoreTimer_.setInterval(SpareKeysKeptMs);
        QObject::connect(&RestoreTimer_, &QTimer::timeout, [this] { RestoreSpareKeys(); });
    }
    bool TypeText(std::string_view text) override {
        const bool typed = X11Keyboard::TypeText(text);
        if (HasBorrowedKeys())
            RestoreTimer_.start();
        return typed;
    }
    ~QtX11Keyboard() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t")
            HandleEvent(message);
        return false;
    }

  private:
    QTimer RestoreTimer_;
};

xcb_connection_t* QtConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void PrepareGameKeyboardPlatform() {
    // The game runs as an X11 client (under Wine): under Wayland, global hot
    // keys and synthetic keystrokes exist only among X11 clients, via XWayland.
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

GameKeyboard CreateGameKeyboard() {
    xcb_connection_t* connection = QtConnection();
    if (!connection) {
        const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        const auto reason = x11 || qEnvironmentVariableIsEmpty("DISPLAY")
                                ? HotKeyResult::NoDisplay
                                : HotKeyResult::NotSupported;
        return {std::make_unique<UnsupportedHotKey>(reason),
                std::make_unique<UnsupportedKeyboard>(), std::make_unique<UnsupportedFocus>()};
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    return {std::make_unique<QtX11HotKey>(connection, root),
            std::make_unique<QtX11Keyboard>(connection),
            std::make_unique<X11WindowFocus>(connection, root)};
}

} // namespace vorlath::platform
