#pragma once

// A connection of a test's own to the X server, and the server's keyboard mapping.

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace vorlath::platform {

struct Connection {
    Connection() : Handle(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(Handle); }
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(Handle)).data->root; }
    xcb_connection_t* Handle;
};

// The keys and their keysyms from the server, to find F2 and a spare key.
struct Mapping {
    explicit Mapping(xcb_connection_t* connection) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        First = setup->min_keycode;
        const int count = setup->max_keycode - First + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, First, count), nullptr);
        Width = reply->keysyms_per_keycode;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
        Symbols.assign(symbols, symbols + count * Width);
        std::free(reply);
    }
    xcb_keycode_t KeyOf(xcb_keysym_t wanted) const {
        for (std::size_t i = 0; i < Symbols.size(); i += Width)
            if (Symbols[i] == wanted)
                return static_cast<xcb_keycode_t>(First + i / Width);
        return 0;
    }
    int First = 0;
    int Width = 0;
    std::vector<xcb_keysym_t> Symbols;
};

} // namespace vorlath::platform
