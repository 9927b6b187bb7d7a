#include "gamelink/platform/x11/spare_key_plan.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vorlath::platform {

namespace {

constexpr xkb_keysym_t KeysymReturn = 0xff0d;
constexpr xkb_keysym_t KeysymShiftL = 0xffe1;
constexpr xkb_keysym_t KeysymShiftR = 0xffe2;

// The characters of the dead keys, as Wine reads a key's first level when it
// matches the keyboard to a Windows layout.
constexpr std::array<std::pair<xkb_keysym_t, xkb_keysym_t>, 6> DeadKeyCharacters{{
    {0xfe50, '`'},  // dead_grave
    {0xfe51, '\''}, // dead_acute
    {0xfe52, '^'},  // dead_circumflex
    {0xfe53, '~'},  // dead_tilde
    {0xfe57, '"'},  // dead_diaeresis
    {0xfe5b, ','},  // dead_cedilla
}};
// Characters no layout has on a first level, to fill a spare key's first level.
constexpr std::array<xkb_keysym_t, 3> Fillers{0xd7, 0xf7, 0xa4}; // multiply, division, currency

struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using StatePtr = std::unique_ptr<xkb_state, StateDeleter>;

} // namespace

bool TypingLayout::OnFirstLevel(std::uint32_t sym) const {
    return std::find(FirstLevel.begin(), FirstLevel.end(), sym) != FirstLevel.end();
}

std::uint32_t SymAtLevel(xkb_keymap* keymap, std::uint32_t key, std::uint32_t group,
                         std::uint32_t level) {
    const xkb_keysym_t* syms = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &syms) == 1 ? syms[0] : 0;
}

TypingLayout ReadTypingLayout(xkb_keymap* keymap, xkb_state* current) {
    TypingLayout layout;
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);

    for (xkb_keycode_t key = first; key <= last; ++key) {
        xkb_keysym_t sym = SymAtLevel(keymap, key, xkb_state_key_get_layout(current, key), 0);
        for (const auto& [dead, character] : DeadKeyCharacters)
            if (sym == dead)
                sym = character;
        if (sym != 0)
            layout.FirstLevel.push_back(sym);
        if (key > LastTypingKey)
            continue;
        const xkb_keysym_t now = xkb_state_key_get_one_sym(current, key);
        if (now == KeysymReturn && !layout.Return)
            layout.Return = key;
        else if ((now == KeysymShiftL || now == KeysymShiftR) && !layout.Shift)
            layout.Shift = key;
        if (xkb_keymap_num_layouts_for_key(keymap, key) == 0)
            layout.SpareKeys.push_back(key);
    }

    // Try each key the way the receiving window will read it.
    const xkb_mod_mask_t latched = xkb_state_serialize_mods(current, XKB_STATE_MODS_LATCHED);
    const xkb_mod_mask_t locked = xkb_state_serialize_mods(current, XKB_STATE_MODS_LOCKED);
    const xkb_layout_index_t group =
        xkb_state_serialize_layout(current, XKB_STATE_LAYOUT_EFFECTIVE);
    const xkb_mod_index_t lock = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
    layout.CapsLocked = lock < 32 && (((latched | locked) >> lock) & 1) != 0;
    for (const bool shifted : {false, true}) {
        if (shifted && !layout.Shift)
            break;
        StatePtr trial(xkb_state_new(keymap));
        if (!trial)
            break;
        xkb_state_update_mask(trial.get(), 0, latched, locked, 0, 0, group);
        if (shifted)
            xkb_state_update_key(trial.get(), layout.Shift, XKB_KEY_DOWN);
        for (xkb_keycode_t key = first; key <= std::min<xkb_keycode_t>(last, LastTypingKey);
             ++key) {
            const xkb_keysym_t sym = xkb_state_key_get_one_sym(trial.get(), key);
            if (sym < FirstPrintable || sym > LastPrintable || layout.Found[sym])
                continue;
            layout.Found[sym] = true;
            layout.Strokes[sym] = {key, shifted};
        }
    }
    return layout;
}

std::optional<std::vector<SpareKey>> PlanSpareKeys(const TypingLayout& layout,
                                                   std::string_view text,
                                                   const std::vector<SpareKey>& borrowed) {
    std::string missing;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < FirstPrintable || code > LastPrintable)
            return std::nullopt;
        if (!layout.Found[code] && missing.find(character) == std::string::npos)
            missing += character;
    }
    if (missing.empty())
        return std::vector<SpareKey>{};
    // Without a Shift key only first levels could be typed, and a character
    // that Wine would misread there could not be typed at all.
    if (!layout.Shift)
        return std::nullopt;

    const auto small = [](xkb_keysym_t sym) { return sym >= 'a' && sym <= 'z'; };
    constexpr xkb_keysym_t toCapital = 'a' - 'A';
    std::vector<std::pair<xkb_keysym_t, xkb_keysym_t>> pairs;
    std::vector<xkb_keysym_t> free;
    std::vector<xkb_keysym_t> second;
    for (const char character : missing) {
        const auto sym = static_cast<xkb_keysym_t>(static_cast<unsigned char>(character));
        if (layout.OnFirstLevel(sym)) {
            // On a second level Caps Lock would turn it into its capital.
            if (small(sym) && layout.CapsLocked)
                return std::nullopt;
            second.push_back(sym);
        } else if (small(sym)) {
            pairs.emplace_back(sym, sym - toCapital);
        } else {
            free.push_back(sym);
        }
    }
    std::erase_if(free, [&](xkb_keysym_t sym) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [&](const auto& pair) { return pair.second == sym; });
    });
    // Each filler serves one key: two keys with one first level would be one
    // key to Wine, which would then read one in place of the other.
    std::vector<xkb_keysym_t> fillers;
    for (const xkb_keysym_t sym : Fillers)
        if (!layout.OnFirstLevel(sym))
            fillers.push_back(sym);
    if (second.size() > free.size() + fillers.size())
        return std::nullopt;
    std::size_t fillersUsed = 0;
    for (const xkb_keysym_t sym : second) {
        xkb_keysym_t lower = 0;
        if (!free.empty()) {
            lower = free.back();
            free.pop_back();
        } else {
            lower = fillers[fillersUsed++];
        }
        pairs.emplace_back(lower, sym);
    }
    while (!free.empty()) {
        const xkb_keysym_t lower = free.back();
        free.pop_back();
        xkb_keysym_t upper = lower;
        if (!free.empty()) {
            upper = free.back();
            free.pop_back();
        }
        pairs.emplace_back(lower, upper);
    }

    std::vector<std::uint32_t> keys = layout.SpareKeys;
    const auto inText = [&](std::uint32_t sym) {
        return sym <= static_cast<std::uint32_t>(LastPrintable) &&
               text.find(static_cast<char>(sym)) != std::string_view::npos;
    };
    for (const SpareKey& earlier : borrowed) {
        if (keys.size() >= pairs.size())
            break;
        if (!inText(earlier.Lower) && !inText(earlier.Upper))
            keys.push_back(earlier.Key);
    }
    if (keys.size() < pairs.size())
        return std::nullopt;
    std::vector<SpareKey> plan;
    for (std::size_t i = 0; i < pairs.size(); ++i)
        plan.push_back({static_cast<std::uint8_t>(keys[i]), pairs[i].first, pairs[i].second});
    return plan;
}

} // namespace vorlath::platform
