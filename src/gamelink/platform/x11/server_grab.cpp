#include "gamelink/platform/x11/server_grab.h"

#include <map>

namespace vorlath::platform {

namespace {

// Grab depth of each connection; only the GUI thread grabs.
std::map<xcb_connection_t*, int>& Depths() {
    static std::map<xcb_connection_t*, int> depths;
    return depths;
}

} // namespace

void GrabServer(xcb_connection_t* connection) {
    if (Depths()[connection]++ == 0)
        xcb_grab_server(connection);
}

void UngrabServer(xcb_connection_t* connection) {
    auto& depths = Depths();
    const auto found = depths.find(connection);
    if (found == depths.end())
        return;
    if (--found->second > 0)
        return;
    depths.erase(found);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

} // namespace vorlath::platform
