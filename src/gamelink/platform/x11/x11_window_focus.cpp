#include "gamelink/platform/x11/x11_window_focus.h"

#include "gamelink/platform/x11/server_grab.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace vorlath::platform {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The reply, or nothing. An error is taken here: left to the connection, it
// would reach the event queue and be reported as a fault of the program.
template <typename Reply, typename Cookie>
ReplyPtr<Reply> Take(Reply* (*read)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                     xcb_connection_t* connection, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    ReplyPtr<Reply> reply(read(connection, cookie, &error));
    std::free(error);
    return reply;
}

// Bounds for a broken or hostile window tree: window managers nest a client
// one or two levels inside its frame, and no real tree is deeper than this.
constexpr int MaxAncestors = 256;
constexpr int ClientSearchDepth = 3;
constexpr std::size_t ClientSearchWindows = 256;

constexpr char WmStateName[] = "WM_STATE";

} // namespace

X11WindowFocus::X11WindowFocus(xcb_connection_t* connection, std::uint32_t root)
    : Connection_(connection), Root_(root) {
    const auto atom =
        Take(xcb_intern_atom_reply, Connection_,
             xcb_intern_atom(Connection_, 0, static_cast<std::uint16_t>(std::strlen(WmStateName)),
                             WmStateName));
    if (atom)
        WmState_ = atom->atom;
}

X11WindowFocus::~X11WindowFocus() {
    LetGo();
}

void X11WindowFocus::HoldStill() {
    if (Held_)
        return;
    GrabServer(Connection_);
    Held_ = true;
}

// The keystrokes sent before are handled by then: the server takes a
// connection's requests in order, and XTest delivers its events at once.
void X11WindowFocus::LetGo() {
    if (!Held_)
        return;
    UngrabServer(Connection_);
    Held_ = false;
}

KeyboardFocus X11WindowFocus::Focus() {
    const auto reply =
        Take(xcb_get_input_focus_reply, Connection_, xcb_get_input_focus(Connection_));
    if (!reply || reply->focus == XCB_NONE)
        return {};
    if (reply->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return {KeyboardFocus::PointerRoot};
    // A window that is gone has passed the focus on by now: ask again next time.
    const auto path = PathToRoot(reply->focus);
    if (!path)
        return {};
    if (path->empty())
        return {KeyboardFocus::PointerRoot};
    return {KeyboardFocus::Window, ClientOf(*path)};
}

WindowId X11WindowFocus::TopLevelUnderPointer() {
    const auto reply =
        Take(xcb_query_pointer_reply, Connection_, xcb_query_pointer(Connection_, Root_));
    if (!reply || !reply->same_screen || reply->child == XCB_NONE)
        return NoWindow;
    return ClientOf({reply->child});
}

bool X11WindowFocus::WindowExists(WindowId window) {
    if (window == NoWindow || window > std::numeric_limits<xcb_window_t>::max())
        return false;
    return Take(xcb_get_window_attributes_reply, Connection_,
                xcb_get_window_attributes(Connection_, static_cast<xcb_window_t>(window))) !=
           nullptr;
}

std::optional<DevicePoint> X11WindowFocus::PointerIn(WindowId window) {
    if (window == NoWindow || window > std::numeric_limits<xcb_window_t>::max())
        return std::nullopt;
    const auto reply = Take(xcb_query_pointer_reply, Connection_,
                            xcb_query_pointer(Connection_, static_cast<xcb_window_t>(window)));
    if (!reply || !reply->same_screen)
        return std::nullopt;
    return DevicePoint{reply->win_x, reply->win_y};
}

std::optional<X11WindowFocus::Windows> X11WindowFocus::PathToRoot(std::uint32_t window) {
    Windows path;
    for (int level = 0; level < MaxAncestors; ++level) {
        const auto tree =
            Take(xcb_query_tree_reply, Connection_, xcb_query_tree(Connection_, window));
        if (!tree)
            return std::nullopt;
        if (tree->parent == XCB_NONE)
            return path;
        path.push_back(window);
        if (tree->parent == tree->root)
            return path;
        window = tree->parent;
    }
    return std::nullopt;
}

// The outermost client window on the path: Wine and toolkits give their
// top-level windows children of their own, and the focus moves among them.
WindowId X11WindowFocus::ClientOf(const Windows& path) {
    const std::vector<bool> clients = HaveWmState(path);
    for (std::size_t i = path.size(); i-- > 0;)
        if (clients[i])
            return path[i];
    return ClientBelow(path.back());
}

// A window manager's frame holds the client a level or two down; a window
// without a window manager has no client below it and stands for itself.
WindowId X11WindowFocus::ClientBelow(std::uint32_t frame) {
    Windows level{frame};
    for (int depth = 0; depth < ClientSearchDepth && !level.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        for (const std::uint32_t window : level)
            cookies.push_back(xcb_query_tree(Connection_, window));
        Windows children;
        for (const auto cookie : cookies) {
            const auto tree = Take(xcb_query_tree_reply, Connection_, cookie);
            if (!tree)
                continue;
            const xcb_window_t* first = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < count && children.size() < ClientSearchWindows; ++i)
                children.push_back(first[i]);
        }
        const std::vector<bool> clients = HaveWmState(children);
        for (std::size_t i = 0; i < children.size(); ++i)
            if (clients[i])
                return children[i];
        level = std::move(children);
    }
    return frame;
}

std::vector<bool> X11WindowFocus::HaveWmState(const Windows& windows) {
    std::vector<bool> marked(windows.size(), false);
    if (WmState_ == XCB_NONE)
        return marked;
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const std::uint32_t window : windows)
        cookies.push_back(xcb_get_property(Connection_, 0, window, WmState_, XCB_ATOM_ANY, 0, 0));
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const auto reply = Take(xcb_get_property_reply, Connection_, cookies[i]);
        marked[i] = reply && reply->type != XCB_NONE;
    }
    return marked;
}

} // namespace vorlath::platform
