// Reads arbitrary bytes as a message handed to the running editor, a prefix
// at a time as they come from a socket, and checks what may come out.
#include "instance/handover_message.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlath::instance;
    using State = DecodedHandover::State;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    bool refused = false;
    bool complete = false;
    for (std::size_t end = 0; end <= bytes.size(); ++end) {
        const DecodedHandover message = DecodeHandover(bytes.substr(0, end));
        // Once refused or whole, no further byte makes it whole.
        if (refused || complete)
            Check(message.Result == State::Invalid, "more bytes after a decision are refused");
        refused = message.Result == State::Invalid;
        if (message.Result == State::Complete) {
            complete = true;
            Check(!message.Path.empty() && message.Path.front() == '/', "an absolute path");
            Check(message.Path.size() <= MaxHandedPathBytes, "a bounded path");
            Check(IsAcceptablePath(message.Path), "valid UTF-8 without control characters");
            Check(EncodeHandover(message.Path) == bytes.substr(0, end), "exactly the message");
        } else {
            Check(message.Path.empty(), "no path before the message is whole");
        }
    }
    return 0;
}
