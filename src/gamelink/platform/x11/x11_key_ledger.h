#pragma once

#include "gamelink/platform/x11/spare_key_plan.h"

#include <cstdint>
#include <map>
#include <vector>

struct xcb_connection_t;

namespace vorlath::platform {

// Changes the keyboard mapping for borrowed keys, and keeps a record of them
// on the root window (_VORLATH_BORROWED_KEYS) from before the first change
// until they are given back, so that nothing the editor cannot catch (a kill,
// a crash, a lost connection) leaves the player's keyboard changed: the next
// start takes the record back. The record's owner is an unmapped window of
// this ledger's, which the server destroys with the connection. Reads,
// checks and writes of the record are done with the server grabbed, briefly,
// so that two copies never interleave.
class X11KeyLedger {
  public:
    // connection must outlive the ledger.
    explicit X11KeyLedger(xcb_connection_t* connection);
    ~X11KeyLedger();
    X11KeyLedger(const X11KeyLedger&) = delete;
    X11KeyLedger& operator=(const X11KeyLedger&) = delete;

    // Takes back the record of a copy that ended without giving its keys
    // back: keys that still hold what it put there get their previous
    // mapping, and the record goes. A running copy's record stays as it is.
    void TakeBackLeftover();

    // Records borrowed (every key borrowed once this is done), then puts on
    // the server what changes lists. False, with nothing changed, when the
    // record on the server is a running copy's.
    bool Borrow(const std::vector<SpareKey>& borrowed, const std::vector<SpareKey>& changes);

    // Gives each of keys that still holds what was put on it its mapping from
    // before it was borrowed, then records remaining as what is still
    // borrowed (no record when nothing is).
    void GiveBack(const std::vector<SpareKey>& keys, const std::vector<SpareKey>& remaining);

    // The keys that still hold what was put on them, in the core mapping: a
    // new layout loaded meanwhile replaces them.
    std::vector<SpareKey> StillHeld(const std::vector<SpareKey>& keys);

    // Records remaining as what is still borrowed, as GiveBack without keys.
    void Keep(const std::vector<SpareKey>& remaining);

  private:
    enum class RecordState { Absent, Ours, Foreign, Unreadable };
    RecordState TakeBackUnlocked();
    void WriteUnlocked(const std::vector<SpareKey>& borrowed);
    void ForgetPrevious(const std::vector<SpareKey>& remaining);

    xcb_connection_t* Connection_;
    std::uint32_t Root_ = 0;
    std::uint32_t Owner_ = 0;
    // Whether the record on the root window is the one this ledger wrote.
    bool Recorded_ = false;
    std::uint32_t RecordAtom_ = 0;
    // The core keysyms each borrowed key had before, kept while it is.
    std::map<std::uint8_t, std::vector<std::uint32_t>> Previous_;
};

} // namespace vorlath::platform
