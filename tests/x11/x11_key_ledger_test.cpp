// The record of borrowed keys on a real X server (run through with_xvfb.sh):
// kept while keys are borrowed, and taken back by the next start when the
// copy that wrote it was killed, but never while that copy runs.

#include "gamelink/platform/x11/borrowed_keys_record.h"
#include "gamelink/platform/x11/x11_keyboard.h"
#include "x11_test_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace vorlath::platform {
namespace {

// Characters that de has only with AltGr or on a dead key.
constexpr const char* DeBorrowed = "\\^]@`{}";

xcb_atom_t RecordAtom(xcb_connection_t* connection) {
    constexpr const char* name = "_VORLATH_BORROWED_KEYS";
    auto* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The items of the record on the root window; nullopt when there is none.
std::optional<std::vector<std::uint32_t>> RecordItems(const Connection& connection) {
    auto* reply = xcb_get_property_reply(connection.Handle,
                                         xcb_get_property(connection.Handle, 0, connection.Root(),
                                                          RecordAtom(connection.Handle),
                                                          XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                                         nullptr);
    std::optional<std::vector<std::uint32_t>> items;
    if (reply && reply->type != XCB_NONE) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        items.emplace(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

void WriteRecordItems(const Connection& connection, const std::vector<std::uint32_t>& items) {
    xcb_change_property(connection.Handle, XCB_PROP_MODE_REPLACE, connection.Root(),
                        RecordAtom(connection.Handle), XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(items.size()), items.data());
    std::free(xcb_get_input_focus_reply(connection.Handle, xcb_get_input_focus(connection.Handle),
                                        nullptr));
}

// A key's keysyms, trailing NoSymbol left out.
std::vector<xcb_keysym_t> KeySymbols(const Mapping& mapping, int key) {
    const auto at = static_cast<std::size_t>(key - mapping.First) * mapping.Width;
    if (at + mapping.Width > mapping.Symbols.size())
        return {};
    std::vector<xcb_keysym_t> symbols(mapping.Symbols.begin() + at,
                                      mapping.Symbols.begin() + at + mapping.Width);
    while (!symbols.empty() && symbols.back() == XCB_NO_SYMBOL)
        symbols.pop_back();
    return symbols;
}

// A copy of the editor that borrows keys for text and is then killed: the
// connection ends with the keys still borrowed.
void TypeAndDie(const char* text) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Connection own;
        X11Keyboard keyboard(own.Handle);
        const bool typed = keyboard.TypeText(text) && keyboard.HasBorrowedKeys();
        std::free(xcb_get_input_focus_reply(own.Handle, xcb_get_input_focus(own.Handle), nullptr));
        kill(getpid(), typed ? SIGKILL : SIGABRT);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the copy could not type";
}

class X11KeyLedgerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xcb_connection_has_error(connection.Handle))
            GTEST_SKIP() << "no X display";
        ASSERT_EQ(std::system("setxkbmap de"), 0);
    }
    void TearDown() override {
        xcb_delete_property(connection.Handle, connection.Root(), RecordAtom(connection.Handle));
        xcb_flush(connection.Handle);
        std::system("setxkbmap us");
    }

    Connection connection;
};

TEST_F(X11KeyLedgerTest, TheRecordNamesTheBorrowedKeysForAsLongAsTheyAreBorrowed) {
    const Mapping before(connection.Handle);
    X11Keyboard keyboard(connection.Handle);
    ASSERT_FALSE(RecordItems(connection));
    ASSERT_TRUE(keyboard.TypeText(DeBorrowed));

    const auto items = RecordItems(connection);
    ASSERT_TRUE(items);
    const auto record = DecodeRecord(*items);
    ASSERT_TRUE(record);
    const Mapping borrowed(connection.Handle);
    std::vector<int> changed;
    for (int key = before.First; key <= 255; ++key)
        if (KeySymbols(borrowed, key) != KeySymbols(before, key))
            changed.push_back(key);
    std::vector<int> recorded;
    for (const RecordedKey& key : record->Keys) {
        recorded.push_back(key.Key);
        EXPECT_TRUE(key.Previous.empty()) << "spare keys are empty";
        const auto now = KeySymbols(borrowed, key.Key);
        ASSERT_GE(now.size(), 2u);
        EXPECT_EQ(now[0], key.Lower);
        EXPECT_EQ(now[1], key.Upper);
    }
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(recorded, changed);

    keyboard.RestoreSpareKeys();
    EXPECT_FALSE(RecordItems(connection));
    EXPECT_EQ(Mapping(connection.Handle).Symbols, before.Symbols);
}

TEST_F(X11KeyLedgerTest, AStartGivesBackTheKeysOfAKilledCopy) {
    const Mapping before(connection.Handle);
    TypeAndDie(DeBorrowed);
    ASSERT_NE(Mapping(connection.Handle).Symbols, before.Symbols);
    ASSERT_TRUE(RecordItems(connection));

    const X11Keyboard keyboard(connection.Handle);
    EXPECT_EQ(Mapping(connection.Handle).Symbols, before.Symbols);
    EXPECT_FALSE(RecordItems(connection));
}

// Whatever changed a key after the copy was killed keeps it; the other keys
// are given back, and the record goes.
TEST_F(X11KeyLedgerTest, AKeyChangedSinceIsLeftAlone) {
    const Mapping before(connection.Handle);
    TypeAndDie(DeBorrowed);
    const auto record = DecodeRecord(*RecordItems(connection));
    ASSERT_TRUE(record && record->Keys.size() >= 2);
    const std::uint8_t changed = record->Keys[0].Key;
    const std::array<xcb_keysym_t, 2> player{0xe4, 0xc4}; // adiaeresis Adiaeresis
    xcb_change_keyboard_mapping(connection.Handle, 1, changed, 2, player.data());
    const Mapping afterPlayer(connection.Handle);

    const X11Keyboard keyboard(connection.Handle);
    const Mapping after(connection.Handle);
    EXPECT_FALSE(RecordItems(connection));
    for (int key = before.First; key <= 255; ++key)
        EXPECT_EQ(KeySymbols(after, key), KeySymbols(key == changed ? afterPlayer : before, key))
            << "keycode " << key;
}

// A copy that runs may be typing with its keys: a second one touches neither
// them nor the record, and does not borrow keys of its own over it.
TEST_F(X11KeyLedgerTest, ARunningCopysRecordIsLeftAlone) {
    X11Keyboard first(connection.Handle);
    ASSERT_TRUE(first.TypeText(DeBorrowed));
    const Mapping borrowed(connection.Handle);
    const auto record = RecordItems(connection);

    const Connection other;
    X11Keyboard second(other.Handle);
    EXPECT_EQ(Mapping(connection.Handle).Symbols, borrowed.Symbols);
    EXPECT_EQ(RecordItems(connection), record);
    EXPECT_FALSE(second.TypeText("|"));
    EXPECT_EQ(Mapping(connection.Handle).Symbols, borrowed.Symbols);
    EXPECT_EQ(RecordItems(connection), record);
    first.RestoreSpareKeys();
}

// The owner named must be the editor's window, not just any window that has
// its id: ids of a client that has gone are given to later ones.
TEST_F(X11KeyLedgerTest, AnOwnerIsAWindowMarkedAsTheEditors) {
    const Mapping before(connection.Handle);
    TypeAndDie(DeBorrowed);
    auto record = DecodeRecord(*RecordItems(connection));
    ASSERT_TRUE(record);
    record->Owner = connection.Root();
    WriteRecordItems(connection, EncodeRecord(*record));

    const X11Keyboard keyboard(connection.Handle);
    EXPECT_EQ(Mapping(connection.Handle).Symbols, before.Symbols);
    EXPECT_FALSE(RecordItems(connection));
}

// A record that cannot be read is not the editor's to act on at start; the
// first keys borrowed replace it with a record that can.
TEST_F(X11KeyLedgerTest, AnUnreadableRecordIsLeftThenReplaced) {
    const std::vector<std::uint32_t> garbage{0x564b0001, 0, 3, 8, 1};
    WriteRecordItems(connection, garbage);
    const Mapping before(connection.Handle);
    X11Keyboard keyboard(connection.Handle);
    EXPECT_EQ(RecordItems(connection), garbage);
    EXPECT_EQ(Mapping(connection.Handle).Symbols, before.Symbols);

    ASSERT_TRUE(keyboard.TypeText(DeBorrowed));
    EXPECT_TRUE(DecodeRecord(*RecordItems(connection)));
    keyboard.RestoreSpareKeys();
    EXPECT_FALSE(RecordItems(connection));
}

} // namespace
} // namespace vorlath::platform
