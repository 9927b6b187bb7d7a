#pragma once

// Which keys type which printable characters on an XKB keymap, and which
// spare keys to borrow for the characters it lacks. Pure: a keymap and a
// state in, plain values out; no X connection.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct xkb_keymap;
struct xkb_state;

namespace vorlath::platform {

// Printable ASCII characters are their own keysyms.
inline constexpr int FirstPrintable = 32;
inline constexpr int LastPrintable = 126;
// The keys typed on: those of the PC keyboard, which Wine maps to Windows keys.
inline constexpr std::uint32_t LastTypingKey = 127;

// A spare key and the keysyms put on its first and second level.
struct SpareKey {
    std::uint8_t Key = 0;
    std::uint32_t Lower = 0;
    std::uint32_t Upper = 0;
    bool operator==(const SpareKey&) const = default;
};

// One character's key, with Shift or without.
struct Stroke {
    std::uint32_t Key = 0;
    bool Shifted = false;
};

// How each printable character is typed on a keymap.
struct TypingLayout {
    std::array<Stroke, LastPrintable + 1> Strokes{};
    std::array<bool, LastPrintable + 1> Found{};
    std::uint32_t Return = 0;
    std::uint32_t Shift = 0;
    // Caps Lock is on: a letter on a key that Lock does not choose the level
    // of reads as its capital, on either level.
    bool CapsLocked = false;
    std::vector<std::uint32_t> SpareKeys; // typing keys with nothing on them
    // The first-level symbols of every key (dead keys as their characters).
    // Wine gives a key whose first level matches one of them that key's
    // Windows key, and then reads the other key in its place.
    std::vector<std::uint32_t> FirstLevel;

    bool OnFirstLevel(std::uint32_t sym) const;
};

// The keysym at a level of a key's group, 0 when there is none or several.
std::uint32_t SymAtLevel(xkb_keymap* keymap, std::uint32_t key, std::uint32_t group,
                         std::uint32_t level);

// The layout as a window reads the keys: on top of the latched and locked
// modifiers (Caps Lock among them) and the group of current, with Shift as
// the only modifier added. Only typing keys carry strokes.
TypingLayout ReadTypingLayout(xkb_keymap* keymap, xkb_state* current);

// What to put on which keys so that layout types every character of text,
// two characters to a key (the first level and the Shift level). A character
// that some key has on its first level goes on a second level, over a filler of its own
// that no key has there, so that Wine does not take the spare key for that
// key. A small letter shares its key only with its capital, which the server
// makes a key whose level Caps Lock chooses. Keys come from the layout's spare keys first, then
// from borrowed (what earlier lines left), but only those whose characters are not in text: a
// receiver may still be reading them. Empty when nothing is missing; nullopt
// when text holds a character outside printable ASCII or there is no room.
std::optional<std::vector<SpareKey>> PlanSpareKeys(const TypingLayout& layout,
                                                   std::string_view text,
                                                   const std::vector<SpareKey>& borrowed);

} // namespace vorlath::platform
