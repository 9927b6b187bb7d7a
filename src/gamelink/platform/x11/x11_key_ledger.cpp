#include "gamelink/platform/x11/x11_key_ledger.h"

#include "gamelink/platform/x11/borrowed_keys_record.h"
#include "gamelink/platform/x11/server_grab.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace vorlath::platform {

namespace {

constexpr std::string_view RecordName = "_VORLATH_BORROWED_KEYS";

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// A property's 32-bit items, or nullopt when the window is gone or the
// property is of another type or format, or longer than maxItems.
// Errors come back here instead of going to the event queue, where the
// toolkit would report them.
std::optional<std::vector<std::uint32_t>> ReadItems(xcb_connection_t* connection,
                                                    xcb_window_t window, xcb_atom_t property,
                                                    std::uint32_t maxItems, bool& absent) {
    absent = false;
    xcb_generic_error_t* error = nullptr;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxItems),
        &error));
    std::free(error);
    if (!reply)
        return std::nullopt;
    if (reply->type == XCB_NONE) {
        absent = true;
        return std::nullopt;
    }
    if (reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->bytes_after != 0)
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply.get());
    if (length < 0 || length % 4 != 0)
        return std::nullopt;
    std::vector<std::uint32_t> items(static_cast<std::size_t>(length) / 4);
    std::memcpy(items.data(), xcb_get_property_value(reply.get()), items.size() * 4);
    return items;
}

// Every key's core keysyms, trailing NoSymbol left out.
class CoreMapping {
  public:
    explicit CoreMapping(xcb_connection_t* connection) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        First_ = setup->min_keycode;
        const int count = setup->max_keycode - First_ + 1;
        Reply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
            connection,
            xcb_get_keyboard_mapping(connection, static_cast<xcb_keycode_t>(First_),
                                     static_cast<std::uint8_t>(count)),
            nullptr));
        if (!reply)
            return;
        Width_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
        const int length = xcb_get_keyboard_mapping_keysyms_length(reply.get());
        Symbols_.assign(symbols, symbols + std::max(length, 0));
    }
    std::vector<std::uint32_t> Of(std::uint8_t key) const {
        const std::size_t at = static_cast<std::size_t>(key - First_) * Width_;
        if (key < First_ || Width_ == 0 || at + Width_ > Symbols_.size())
            return {};
        std::vector<std::uint32_t> symbols(Symbols_.begin() + static_cast<std::ptrdiff_t>(at),
                                           Symbols_.begin() +
                                               static_cast<std::ptrdiff_t>(at + Width_));
        while (!symbols.empty() && symbols.back() == XCB_NO_SYMBOL)
            symbols.pop_back();
        return symbols;
    }

  private:
    int First_ = 0;
    std::size_t Width_ = 0;
    std::vector<std::uint32_t> Symbols_;
};

void SetKey(xcb_connection_t* connection, std::uint8_t key, std::vector<std::uint32_t> symbols) {
    if (symbols.empty())
        symbols.push_back(XCB_NO_SYMBOL);
    xcb_change_keyboard_mapping(connection, 1, key, static_cast<std::uint8_t>(symbols.size()),
                                symbols.data());
}

} // namespace

X11KeyLedger::X11KeyLedger(xcb_connection_t* connection) : Connection_(connection) {
    Root_ = xcb_setup_roots_iterator(xcb_get_setup(Connection_)).data->root;
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        Connection_,
        xcb_intern_atom(Connection_, 0, static_cast<std::uint16_t>(RecordName.size()),
                        RecordName.data()),
        nullptr));
    if (!atom)
        return;
    RecordAtom_ = atom->atom;
    // The owner window carries its own id under the record's name: a window
    // that a later client gets under a dead owner's id does not.
    Owner_ = xcb_generate_id(Connection_);
    xcb_create_window(Connection_, 0, Owner_, Root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_change_property(Connection_, XCB_PROP_MODE_REPLACE, Owner_, RecordAtom_, XCB_ATOM_CARDINAL,
                        32, 1, &Owner_);
    xcb_flush(Connection_);
}

X11KeyLedger::~X11KeyLedger() {
    if (!Owner_)
        return;
    xcb_destroy_window(Connection_, Owner_);
    xcb_flush(Connection_);
}

X11KeyLedger::RecordState X11KeyLedger::TakeBackUnlocked() {
    bool absent = false;
    const auto items = ReadItems(Connection_, Root_, RecordAtom_, MaxRecordItems, absent);
    if (absent)
        return RecordState::Absent;
    const auto record = items ? DecodeRecord(*items) : std::nullopt;
    if (!record)
        return RecordState::Unreadable;
    if (record->Owner == Owner_ && Recorded_)
        return RecordState::Ours;
    // The server hands a new client the ids of one that has gone, so the owner
    // window of this ledger can carry the id of a killed copy's: a record under
    // that id that this ledger did not write is the killed copy's.
    bool unmarked = false;
    const auto mark = record->Owner == Owner_
                          ? std::nullopt
                          : ReadItems(Connection_, record->Owner, RecordAtom_, 1, unmarked);
    const bool ownerExists = mark && mark->size() == 1 && (*mark)[0] == record->Owner;
    const CoreMapping mapping(Connection_);
    const LeftoverDecision decision =
        DecideLeftover(record, ownerExists, [&](std::uint8_t key) { return mapping.Of(key); });
    for (const RecordedKey& key : decision.GiveBack)
        SetKey(Connection_, key.Key, key.Previous);
    if (!decision.DeleteRecord)
        return RecordState::Foreign;
    xcb_delete_property(Connection_, Root_, RecordAtom_);
    return RecordState::Absent;
}

void X11KeyLedger::TakeBackLeftover() {
    if (!Owner_)
        return;
    const ServerGrab grab(Connection_);
    TakeBackUnlocked();
}

void X11KeyLedger::WriteUnlocked(const std::vector<SpareKey>& borrowed) {
    Recorded_ = !borrowed.empty();
    if (borrowed.empty()) {
        xcb_delete_property(Connection_, Root_, RecordAtom_);
        return;
    }
    BorrowedKeysRecord record{Owner_, {}};
    for (const SpareKey& key : borrowed)
        record.Keys.push_back({key.Key, Previous_[key.Key], key.Lower, key.Upper});
    const std::vector<std::uint32_t> items = EncodeRecord(record);
    xcb_change_property(Connection_, XCB_PROP_MODE_REPLACE, Root_, RecordAtom_, XCB_ATOM_CARDINAL,
                        32, static_cast<std::uint32_t>(items.size()), items.data());
}

void X11KeyLedger::ForgetPrevious(const std::vector<SpareKey>& remaining) {
    std::erase_if(Previous_, [&](const auto& entry) {
        return std::none_of(remaining.begin(), remaining.end(),
                            [&](const SpareKey& key) { return key.Key == entry.first; });
    });
}

bool X11KeyLedger::Borrow(const std::vector<SpareKey>& borrowed,
                          const std::vector<SpareKey>& changes) {
    if (!Owner_)
        return false;
    const ServerGrab grab(Connection_);
    // An unreadable record holds nothing to give back: ours replaces it.
    if (TakeBackUnlocked() == RecordState::Foreign)
        return false;
    const CoreMapping mapping(Connection_);
    for (const SpareKey& change : changes)
        if (!Previous_.contains(change.Key))
            Previous_[change.Key] = mapping.Of(change.Key);
    WriteUnlocked(borrowed);
    for (const SpareKey& change : changes)
        SetKey(Connection_, change.Key, {change.Lower, change.Upper});
    ForgetPrevious(borrowed);
    return true;
}

void X11KeyLedger::GiveBack(const std::vector<SpareKey>& keys,
                            const std::vector<SpareKey>& remaining) {
    if (!Owner_)
        return;
    const ServerGrab grab(Connection_);
    // Read in the core mapping, which the keys were changed in: a key that a
    // new layout has replaced since is not ours to give back.
    const CoreMapping mapping(Connection_);
    for (const SpareKey& key : keys)
        if (HoldsWhatWasPut(mapping.Of(key.Key), key.Lower, key.Upper))
            SetKey(Connection_, key.Key, Previous_[key.Key]);
    bool absent = false;
    const auto items = ReadItems(Connection_, Root_, RecordAtom_, MaxRecordItems, absent);
    const auto record = items ? DecodeRecord(*items) : std::nullopt;
    if (absent || (record && record->Owner == Owner_ && Recorded_))
        WriteUnlocked(remaining);
    ForgetPrevious(remaining);
}

std::vector<SpareKey> X11KeyLedger::StillHeld(const std::vector<SpareKey>& keys) {
    const CoreMapping mapping(Connection_);
    std::vector<SpareKey> held;
    for (const SpareKey& key : keys)
        if (HoldsWhatWasPut(mapping.Of(key.Key), key.Lower, key.Upper))
            held.push_back(key);
    return held;
}

void X11KeyLedger::Keep(const std::vector<SpareKey>& remaining) {
    GiveBack({}, remaining);
}

} // namespace vorlath::platform
