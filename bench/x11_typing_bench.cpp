// Typing through XTest on a real X server (run it on Xvfb). The keystrokes go
// to whatever window has the focus.

#include "gamelink/platform/x11/x11_keyboard.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <string>

namespace vorlath::bench {
namespace {

// A full data line: "-t" and 125 code characters, all of the code's alphabet.
std::string DataLine() {
    std::string line = "-t";
    for (int i = 0; i < 125; ++i)
        line += static_cast<char>(32 + 10 * (i % 7) + (i * 3) % 7);
    return line;
}

void BM_TypeDataLine(benchmark::State& state) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        state.SkipWithError("no X display");
        xcb_disconnect(connection);
        return;
    }
    {
        // The mapping stays as it is during the run, as it does during a transfer.
        platform::X11Keyboard keyboard(connection, true);
        const std::string line = DataLine();
        for (auto _ : state)
            if (!keyboard.TypeText(line)) {
                state.SkipWithError("XTest refused the keystrokes");
                break;
            }
        state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
    }
    xcb_disconnect(connection);
}
BENCHMARK(BM_TypeDataLine)->Unit(benchmark::kMillisecond);

void BM_PressEnter(benchmark::State& state) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        state.SkipWithError("no X display");
        xcb_disconnect(connection);
        return;
    }
    {
        platform::X11Keyboard keyboard(connection);
        for (auto _ : state)
            keyboard.PressEnter();
    }
    xcb_disconnect(connection);
}
BENCHMARK(BM_PressEnter)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorlath::bench

BENCHMARK_MAIN();
