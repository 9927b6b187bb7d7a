// The receiver window for the editor's test under Wine, as a program of its
// own: it takes keystrokes as the game's chat would and writes every character
// it receives to its standard output, an Enter as a newline. It runs until it
// is ended. An argument gives the window another title (ASCII), so that a
// second one can stand beside the first.
#include "receiver_window.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    using namespace vorlath::wine_test;
    // Newlines pass as they are, not as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::wstring title =
        argc > 1 ? std::wstring(argv[1], argv[1] + std::strlen(argv[1])) : ReceiverWindow::Title;
    ReceiverWindow receiver(title.c_str());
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
