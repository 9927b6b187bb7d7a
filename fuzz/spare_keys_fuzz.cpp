// Plans spare keys for random keymaps, built through xkbcommon, and a few
// lines of random text, then puts the plan on the keymap as the X server
// would and reads it back. Every character of each line must then have a key
// whose two levels give it, with Shift as the only modifier added; keys that
// earlier lines still need keep their characters; a spare key's first level
// is on no other key's first level (Wine would read it as that key); and the
// plan fails only where no plan could succeed.
#include "gamelink/platform/x11/spare_key_plan.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using vorlath::platform::SpareKey;
using vorlath::platform::TypingLayout;

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

struct Input {
    const std::uint8_t* Data;
    std::size_t Size;
    std::uint8_t Take() {
        if (Size == 0)
            return 0;
        --Size;
        return *Data++;
    }
};

enum KeyType { OneLevel, TwoLevel, Alphabetic, FourLevel };
constexpr std::array<int, 4> Levels{1, 2, 2, 4};
constexpr std::array<const char*, 4> TypeNames{"ONE_LEVEL", "TWO_LEVEL", "ALPHABETIC",
                                               "FOUR_LEVEL"};

struct KeyGroup {
    KeyType Type = OneLevel;
    std::vector<xkb_keysym_t> Symbols;
};
using Keymap = std::map<std::uint32_t, std::vector<KeyGroup>>;

constexpr xkb_keysym_t ShiftL = 0xffe1;
constexpr xkb_keysym_t CapsLock = 0xffe5;
constexpr xkb_keysym_t Level3Shift = 0xfe03;
constexpr xkb_mod_mask_t ShiftMask = 1u << 0;
constexpr xkb_mod_mask_t LockMask = 1u << 1;

// Symbols a layout may hold: printable characters (most of the draws), dead
// keys, the fillers, other Latin-1 letters, Return, keypad, nothing.
xkb_keysym_t DrawSymbol(Input& input) {
    static constexpr std::array<xkb_keysym_t, 17> others{
        0xfe50, 0xfe51, 0xfe52, 0xfe53, 0xfe57, 0xfe5b, 0xd7,   0xf7, 0xa4,
        0xe4,   0xc4,   0xfc,   0xdf,   0xff0d, 0xffb1, 0xffaa, 0};
    const std::uint8_t draw = input.Take();
    if (draw < 190)
        return 32 + draw % 95;
    return others[draw % others.size()];
}

std::string KeymapText(const Keymap& keys) {
    // Keycodes between the first and the last name that have none are keys
    // with nothing on them, as on a server, whose keycodes go from 8 to 255.
    std::string text = "xkb_keymap {\nxkb_keycodes { minimum = 8; maximum = 255;\n";
    for (const std::uint32_t code : {8u, 255u})
        if (!keys.contains(code))
            text += "<K" + std::to_string(code) + "> = " + std::to_string(code) + ";\n";
    for (const auto& key : keys)
        text += "<K" + std::to_string(key.first) + "> = " + std::to_string(key.first) + ";\n";
    text += R"(};
xkb_types {
  type "ONE_LEVEL" { modifiers = none; level_name[Level1] = "1"; };
  type "TWO_LEVEL" { modifiers = Shift; map[Shift] = Level2;
                     level_name[Level1] = "1"; level_name[Level2] = "2"; };
  type "ALPHABETIC" { modifiers = Shift+Lock; map[Shift] = Level2; map[Lock] = Level2;
                      level_name[Level1] = "1"; level_name[Level2] = "2"; };
  type "FOUR_LEVEL" { modifiers = Shift+Mod5; map[Shift] = Level2; map[Mod5] = Level3;
                      map[Shift+Mod5] = Level4; level_name[Level1] = "1";
                      level_name[Level2] = "2"; level_name[Level3] = "3"; level_name[Level4] = "4"; };
};
xkb_compat {
  interpret Shift_L { action = SetMods(modifiers = Shift); };
  interpret Caps_Lock { action = LockMods(modifiers = Lock); };
  interpret ISO_Level3_Shift { action = SetMods(modifiers = Mod5); };
};
xkb_symbols {
)";
    char name[64];
    for (const auto& [code, groups] : keys) {
        text += "key <K" + std::to_string(code) + "> {";
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::string group = std::to_string(g + 1);
            text += std::string(g ? ", " : " ") + "type[Group" + group + "] = \"" +
                    TypeNames[groups[g].Type] + "\", symbols[Group" + group + "] = [";
            for (std::size_t s = 0; s < groups[g].Symbols.size(); ++s) {
                xkb_keysym_get_name(groups[g].Symbols[s], name, sizeof name);
                text += std::string(s ? ", " : " ") + name;
            }
            text += " ]";
        }
        text += " };\n";
    }
    text += "modifier_map Shift { Shift_L }; modifier_map Lock { Caps_Lock };\n"
            "modifier_map Mod5 { ISO_Level3_Shift };\n};\n};\n";
    return text;
}

struct Compiled {
    xkb_keymap* Map = nullptr;
    xkb_state* State = nullptr;
    ~Compiled() {
        xkb_state_unref(State);
        xkb_keymap_unref(Map);
    }
};

xkb_context* Context() {
    static xkb_context* context = [] {
        xkb_context* made = xkb_context_new(static_cast<xkb_context_flags>(
            XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        xkb_context_set_log_level(made, XKB_LOG_LEVEL_CRITICAL);
        return made;
    }();
    return context;
}

bool Compile(const Keymap& keys, xkb_mod_mask_t locked, xkb_layout_index_t group, Compiled& out) {
    const std::string text = KeymapText(keys);
    out.Map = xkb_keymap_new_from_string(Context(), text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                         XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!out.Map)
        return false;
    out.State = xkb_state_new(out.Map);
    xkb_state_update_mask(out.State, 0, 0, locked, 0, 0, group);
    return true;
}

// What the server makes of two core keysyms on a key.
KeyGroup AsServerPutsIt(const SpareKey& key) {
    if (key.Lower == key.Upper)
        return {OneLevel, {key.Lower}};
    if (key.Lower >= 'a' && key.Lower <= 'z' && key.Upper == key.Lower - 32)
        return {Alphabetic, {key.Lower, key.Upper}};
    return {TwoLevel, {key.Lower, key.Upper}};
}

xkb_keysym_t AsFirstLevelCharacter(xkb_keysym_t sym) {
    static constexpr std::array<std::pair<xkb_keysym_t, xkb_keysym_t>, 6> dead{{{0xfe50, '`'},
                                                                                {0xfe51, '\''},
                                                                                {0xfe52, '^'},
                                                                                {0xfe53, '~'},
                                                                                {0xfe57, '"'},
                                                                                {0xfe5b, ','}}};
    for (const auto& [from, to] : dead)
        if (sym == from)
            return to;
    return sym;
}

bool InText(const std::string& text, std::uint32_t sym) {
    return sym >= 32 && sym <= 126 && text.find(static_cast<char>(sym)) != std::string::npos;
}

bool Small(std::uint32_t sym) {
    return sym >= 'a' && sym <= 'z';
}

// No plan exists when the keys at hand cannot hold the missing characters.
// Each key holds two; a character Wine would misread on a first level needs
// a second level of its own (over a filler when no other character is left,
// and never a small letter while Caps Lock is on); a small letter needs a
// key with its capital alone, or Caps Lock would make both levels capitals.
bool NoPlanCanExist(const TypingLayout& layout, const std::string& text,
                    const std::vector<SpareKey>& borrowed) {
    if (!layout.Shift)
        return true;
    std::string missing;
    for (const char c : text)
        if (!layout.Found[static_cast<unsigned char>(c)] && missing.find(c) == std::string::npos)
            missing += c;
    const auto onFirst = [&](char c) { return layout.OnFirstLevel(static_cast<unsigned char>(c)); };
    std::size_t seconds = 0, smalls = 0, rest = 0;
    for (const char c : missing) {
        if (onFirst(c)) {
            ++seconds;
            if (Small(static_cast<unsigned char>(c)) && layout.CapsLocked)
                return true;
        } else if (Small(static_cast<unsigned char>(c))) {
            ++smalls;
        } else {
            const char small = static_cast<char>(c + ('a' - 'A'));
            const bool withItsSmall =
                c >= 'A' && c <= 'Z' && missing.find(small) != std::string::npos && !onFirst(small);
            rest += !withItsSmall;
        }
    }
    std::size_t keys = layout.SpareKeys.size();
    for (const SpareKey& key : borrowed)
        keys += !InText(text, key.Lower) && !InText(text, key.Upper);
    // A filler goes under one second-level character only.
    const std::size_t fillersFree = std::size_t{!layout.OnFirstLevel(0xd7)} +
                                    std::size_t{!layout.OnFirstLevel(0xf7)} +
                                    std::size_t{!layout.OnFirstLevel(0xa4)};
    const std::size_t needed = smalls + seconds + (rest > seconds ? (rest - seconds + 1) / 2 : 0);
    return keys < needed || seconds > rest + fillersFree;
}

void CheckTyping(const TypingLayout& layout, xkb_keymap* keymap, xkb_mod_mask_t locked,
                 xkb_layout_index_t group, const std::string& text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        Check(layout.Found[code], "a character of the text has no key");
        const auto& stroke = layout.Strokes[code];
        Check(stroke.Key >= 8 && stroke.Key <= vorlath::platform::LastTypingKey,
              "a character is typed on a key beyond the PC keyboard");
        xkb_state* state = xkb_state_new(keymap);
        xkb_state_update_mask(state, stroke.Shifted ? ShiftMask : 0, 0, locked, 0, 0, group);
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state, stroke.Key);
        xkb_state_unref(state);
        Check(sym == code, "a key's level does not give its character");
    }
    if (std::any_of(text.begin(), text.end(), [&](char c) {
            return layout.Strokes[static_cast<unsigned char>(c)].Shifted;
        })) {
        xkb_state* state = xkb_state_new(keymap);
        xkb_state_update_key(state, layout.Shift, XKB_KEY_DOWN);
        const xkb_mod_mask_t held = xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED);
        xkb_state_unref(state);
        Check(held == ShiftMask, "the Shift key does not give Shift alone");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlath::platform;
    Input input{data, size};
    const std::uint8_t flags = input.Take();
    const xkb_mod_mask_t locked = (flags & 1) ? LockMask : 0;
    const bool twoGroups = flags & 2;
    const xkb_layout_index_t group = twoGroups && (flags & 4) ? 1 : 0;

    Keymap keys;
    const int count = input.Take() % 128;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t code = 8 + input.Take() % 248;
        const int groups = twoGroups && (input.Take() & 1) ? 2 : 1;
        std::vector<KeyGroup> defined;
        for (int g = 0; g < groups; ++g) {
            const auto type = static_cast<KeyType>(input.Take() % Levels.size());
            KeyGroup keyGroup{type, {}};
            for (int level = 0; level < Levels[type]; ++level)
                keyGroup.Symbols.push_back(DrawSymbol(input));
            defined.push_back(keyGroup);
        }
        keys[code] = defined;
    }
    if (flags & 8)
        keys[8 + input.Take() % 120] = {{OneLevel, {ShiftL}}};
    if (flags & 16)
        keys[8 + input.Take() % 120] = {{OneLevel, {CapsLock}}};
    if (flags & 32)
        keys[8 + input.Take() % 120] = {{OneLevel, {Level3Shift}}};

    auto current = std::make_unique<Compiled>();
    if (!Compile(keys, locked, group, *current))
        return 0;

    // Up to three lines, typed one after the other on what the last left.
    std::vector<SpareKey> borrowed;
    const int lines = 1 + input.Take() % 3;
    for (int line = 0; line < lines; ++line) {
        std::string text;
        const int length = 1 + input.Take() % 128;
        for (int i = 0; i < length && input.Size > 0; ++i)
            text += static_cast<char>(32 + input.Take() % 95);
        if (text.empty())
            break;

        const TypingLayout layout = ReadTypingLayout(current->Map, current->State);
        const auto plan = PlanSpareKeys(layout, text, borrowed);
        if (!plan) {
            Check(NoPlanCanExist(layout, text, borrowed), "no plan where one exists");
            return 0;
        }
        for (const SpareKey& key : *plan) {
            for (const SpareKey& earlier : borrowed)
                Check(key.Key != earlier.Key ||
                          (!InText(text, earlier.Lower) && !InText(text, earlier.Upper)),
                      "a key that this line still needs is taken");
            for (const auto& [code, groups] : keys) {
                // Keys with fewer groups wrap around to their first.
                const KeyGroup& effective = groups[group < groups.size() ? group : 0];
                Check(code == key.Key || AsFirstLevelCharacter(effective.Symbols[0]) != key.Lower,
                      "a spare key's first level is another key's");
            }
            keys[key.Key] = {AsServerPutsIt(key)};
            std::erase_if(borrowed,
                          [&](const SpareKey& earlier) { return earlier.Key == key.Key; });
            borrowed.push_back(key);
        }

        auto after = std::make_unique<Compiled>();
        Check(Compile(keys, locked, group, *after), "a keymap with borrowed keys does not compile");
        CheckTyping(ReadTypingLayout(after->Map, after->State), after->Map, locked, group, text);
        current = std::move(after);
    }
    return 0;
}
