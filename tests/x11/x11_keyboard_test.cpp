// The keystroke side of the X11 backend against a real X server (run through
// with_xvfb.sh): what it borrows of the keyboard mapping and gives back. What
// the keys type is checked end to end, in a native window and under Wine.

#include "gamelink/platform/x11/x11_keyboard.h"
#include "x11_test_support.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>

namespace vorlath::platform {
namespace {

class X11KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xcb_connection_has_error(connection.Handle))
            GTEST_SKIP() << "no X display";
    }
    void TearDown() override { std::system("setxkbmap us"); }

    Connection connection;
};

std::string PrintableAscii() {
    std::string text;
    for (char character = ' '; character <= '~'; ++character)
        text += character;
    return text;
}

// Characters that a layout gives only on a third level or a dead key go on
// spare keys for as long as lines are typed; afterwards the mapping is whole
// again, key for key.
TEST_F(X11KeyboardTest, SpareKeysAreBorrowedOnlyWhereNeededAndGivenBackWhole) {
    const struct {
        const char* layout;
        bool borrows;
    } cases[] = {{"us", false}, {"de", true}, {"fr", true}, {"us -variant intl", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        ASSERT_EQ(std::system((std::string("setxkbmap ") + c.layout).c_str()), 0);
        const Mapping before(connection.Handle);
        X11Keyboard keyboard(connection.Handle);
        ASSERT_TRUE(keyboard.CanInject());

        EXPECT_TRUE(keyboard.TypeText(PrintableAscii()));
        EXPECT_EQ(keyboard.HasBorrowedKeys(), c.borrows);
        const Mapping borrowed(connection.Handle);
        EXPECT_EQ(borrowed.Symbols != before.Symbols, c.borrows);
        // The next line finds its characters where the last one left them.
        EXPECT_TRUE(keyboard.TypeText(PrintableAscii()));
        EXPECT_EQ(Mapping(connection.Handle).Symbols, borrowed.Symbols);

        keyboard.RestoreSpareKeys();
        EXPECT_FALSE(keyboard.HasBorrowedKeys());
        EXPECT_EQ(Mapping(connection.Handle).Symbols, before.Symbols);
    }
}

// A layout loaded while keys are borrowed takes them over: nothing of the new
// layout is given back as empty.
TEST_F(X11KeyboardTest, ALayoutLoadedMeanwhileKeepsItsKeys) {
    ASSERT_EQ(std::system("setxkbmap fr"), 0);
    X11Keyboard keyboard(connection.Handle);
    ASSERT_TRUE(keyboard.TypeText("#@[]"));
    ASSERT_TRUE(keyboard.HasBorrowedKeys());
    ASSERT_EQ(std::system("setxkbmap de"), 0);
    const Mapping loaded(connection.Handle);
    keyboard.RestoreSpareKeys();
    EXPECT_FALSE(keyboard.HasBorrowedKeys());
    EXPECT_EQ(Mapping(connection.Handle).Symbols, loaded.Symbols);
}

} // namespace
} // namespace vorlath::platform
