#pragma once

#include <xcb/xcb.h>

namespace vorlath::platform {

// Grabs of the X server do not nest on one connection: the first ungrab ends
// them all. The editor grabs around each step of a transfer and, inside a
// step, around the record of borrowed keys; these calls count per connection,
// so that the inner release leaves the outer grab in place.
void GrabServer(xcb_connection_t* connection);
void UngrabServer(xcb_connection_t* connection);

// Holds the server for one scope.
class ServerGrab {
  public:
    explicit ServerGrab(xcb_connection_t* connection) : Connection_(connection) {
        GrabServer(Connection_);
    }
    ~ServerGrab() { UngrabServer(Connection_); }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

  private:
    xcb_connection_t* Connection_;
};

} // namespace vorlath::platform
