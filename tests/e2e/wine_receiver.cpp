// A Windows program for Wine that stands in for the game: a window that takes
// the keyboard focus and appends what it reads to a file, as the game's chat
// reads it: each WM_CHAR, an Enter as a newline, and a dead key (WM_DEADCHAR,
// which the chat would not show as typed) as "[dead X]". For each Enter it also
// notes, in the file named by the second argument, how many characters the
// line before it had, how long they took to arrive, first to last, and when
// the Enter arrived, in milliseconds. Given a title and a place, it can stand
// beside others.
// Plain Win32, built on its own with mingw-w64.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HANDLE Output = INVALID_HANDLE_VALUE;
HANDLE Times = INVALID_HANDLE_VALUE;
int LineCharacters = 0;
double FirstCharacterMs = 0;
double LastCharacterMs = 0;

double NowMs() {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Appends at once: the test reads the file while the program runs, and may
// empty it between transfers.
void Append(HANDLE file, const std::string& text) {
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

HANDLE OpenForAppending(const wchar_t* path) {
    return CreateFileW(path, FILE_APPEND_DATA,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void Character(WPARAM code) {
    if (code == '\r') {
        Append(Output, "\n");
        char note[96];
        std::snprintf(note, sizeof note, "%d %.1f %.1f\n", LineCharacters,
                      LineCharacters > 0 ? LastCharacterMs - FirstCharacterMs : 0.0, NowMs());
        Append(Times, note);
        LineCharacters = 0;
        return;
    }
    const double now = NowMs();
    if (LineCharacters++ == 0)
        FirstCharacterMs = now;
    LastCharacterMs = now;
    // Anything beyond ASCII shows as '?', so that it cannot pass for a right character.
    Append(Output, std::string(1, code >= 32 && code < 127 ? static_cast<char>(code) : '?'));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR:
        Character(wParam);
        return 0;
    case WM_DEADCHAR:
        Append(Output, std::string("[dead ") +
                           (wParam >= 32 && wParam < 127 ? static_cast<char>(wParam) : '?') + "]");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: wine_receiver OUTPUT TIMES [TITLE X Y]\n");
        return 2;
    }
    const bool placed = argc == 6;
    const wchar_t* title = placed ? argv[3] : L"VorlathWineReceiver";
    const int x = placed ? _wtoi(argv[4]) : 420;
    const int y = placed ? _wtoi(argv[5]) : 0;
    Output = OpenForAppending(argv[1]);
    Times = OpenForAppending(argv[2]);
    if (Output == INVALID_HANDLE_VALUE || Times == INVALID_HANDLE_VALUE)
        return 1;

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"VorlathWineReceiver";
    RegisterClassExW(&windowClass);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, x,
                                        y, 400, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
