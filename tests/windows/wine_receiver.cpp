// The receiver window for the editor's test under Wine, as a program of its
// own: it takes keystrokes as the game's chat would and writes every character
// it receives to its standard output, an Enter as a newline. It runs until it
// is ended.
#include "receiver_window.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

int main() {
    using namespace vorlath::wine_test;
    // Newlines pass as they are, not as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    ReceiverWindow receiver;
    if (!receiver.Exists())
        return 1;
    receiver.FocusWindow();
    std::size_t written = 0;
    for (;;) {
        PumpMessagesUntil([&] { return receiver.Received().size() > written; }, 60000);
        const std::string& received = receiver.Received();
        if (received.size() > written) {
            std::fwrite(received.data() + written, 1, received.size() - written, stdout);
            std::fflush(stdout);
            written = received.size();
        }
    }
}
