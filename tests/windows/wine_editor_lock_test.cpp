// The Windows lock under Wine: the first process holds it and serves its
// message-only window; copies of this program started as later starts hand
// their paths to it through WM_COPYDATA. Hostile WM_COPYDATA messages are
// refused. The program runs itself as the later starts ("hand PATH").
#include "instance/editor_lock.h"
#include "wine_check.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorlath::wine_test {

namespace {

using instance::EditorLock;

// Long enough for a busy machine; only reached when something is wrong.
constexpr DWORD PatienceMs = 60000;
constexpr ULONG_PTR HandoverDataTag = 0x314C5256;
constexpr wchar_t ReceiverClassName[] = L"Vorlath.FileReceiver";

std::string Utf8(const std::wstring& text) {
    std::string utf8(text.size() * 4, '\0');
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          utf8.data(), static_cast<int>(utf8.size()), nullptr,
                                          nullptr);
    utf8.resize(static_cast<std::size_t>(std::max(bytes, 0)));
    return utf8;
}

// A later start: this program again, handing path over.
HANDLE StartHandingOver(const std::wstring& path) {
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(program) + L"\" hand \"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

// Serves the message loop until the later starts have ended and the paths
// have come, or the patience runs out; the starts' exit codes.
std::vector<DWORD> ServeUntilDone(std::vector<HANDLE> starts,
                                  const std::vector<std::string>& received, std::size_t expected) {
    const ULONGLONG deadline = GetTickCount64() + PatienceMs;
    std::vector<HANDLE> running = starts;
    while ((!running.empty() || received.size() < expected) && GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), FALSE, 50,
                                  QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        running.erase(std::remove_if(running.begin(), running.end(),
                                     [](HANDLE p) { return WaitForSingleObject(p, 0) == 0; }),
                      running.end());
    }
    std::vector<DWORD> codes;
    for (HANDLE start : starts) {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(start, &code);
        codes.push_back(code);
        CloseHandle(start);
    }
    return codes;
}

LRESULT SendData(HWND window, ULONG_PTR tag, const void* data, DWORD bytes) {
    COPYDATASTRUCT copy{tag, bytes, const_cast<void*>(data)};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

void CheckHostileMessages(HWND window, const std::vector<std::string>& received) {
    const std::wstring good = L"C:\\arenas\\good.vrl";
    const std::wstring relative = L"arenas\\a.vrl";
    const std::wstring withNul(L"C:\\a\0b.vrl", 10);
    const std::wstring tooLong = L"C:\\" + std::wstring(5000, L'x');
    const wchar_t lone[] = {L'C', L':', L'\\', 0xD800, L'a'};
    const struct {
        const char* what;
        ULONG_PTR tag;
        const void* data;
        DWORD bytes;
    } cases[] = {
        {"another tag", HandoverDataTag + 1, good.data(), DWORD(good.size() * 2)},
        {"no data", HandoverDataTag, nullptr, 0},
        {"an odd size", HandoverDataTag, good.data(), DWORD(good.size() * 2 - 1)},
        {"a relative path", HandoverDataTag, relative.data(), DWORD(relative.size() * 2)},
        {"a NUL inside", HandoverDataTag, withNul.data(), DWORD(withNul.size() * 2)},
        {"a path too long", HandoverDataTag, tooLong.data(), DWORD(tooLong.size() * 2)},
        {"a lone surrogate", HandoverDataTag, lone, DWORD(sizeof lone)},
    };
    const std::size_t before = received.size();
    for (const auto& c : cases)
        Check(SendData(window, c.tag, c.data, c.bytes) == 0, std::string("refuses ") + c.what);
    Check(received.size() == before, "nothing refused reaches the editor");
    Check(SendData(window, HandoverDataTag, good.data(), DWORD(good.size() * 2)) != 0 &&
              received.size() == before + 1 && received.back() == Utf8(good),
          "a well-formed message is taken");
}

int Run() {
    std::vector<std::string> received;
    {
        const auto lock = instance::TakeEditorLock();
        Check(lock->LockState() == EditorLock::State::Held, "the first process holds the lock");
        lock->Receive([&received](const std::string& path) { received.push_back(path); });
        const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, ReceiverClassName, nullptr);
        Check(window != nullptr, "its message-only window can be found");

        const std::wstring first = L"C:\\arenas\\j\u00FC first.vrl";
        auto codes = ServeUntilDone({StartHandingOver(first)}, received, 1);
        Check(codes == std::vector<DWORD>{0} && received.size() == 1 &&
                  received.front() == Utf8(first),
              "a later start hands its path over and ends with 0");

        // Files opened together.
        received.clear();
        const std::vector<std::wstring> paths = {L"C:\\a.vrl", L"C:\\b.vrl", L"C:\\c.vrl"};
        std::vector<HANDLE> starts;
        for (const std::wstring& path : paths)
            starts.push_back(StartHandingOver(path));
        codes = ServeUntilDone(starts, received, paths.size());
        std::sort(received.begin(), received.end());
        Check(codes == std::vector<DWORD>(paths.size(), 0) &&
                  received == std::vector<std::string>{"C:\\a.vrl", "C:\\b.vrl", "C:\\c.vrl"},
              "three starts at once all reach the running one");

        if (window != nullptr)
            CheckHostileMessages(window, received);
    }
    // The lock goes with its holder.
    const auto next = instance::TakeEditorLock();
    Check(next->LockState() == EditorLock::State::Held, "the lock is free once its holder ended");
    std::printf(FailureCount() == 0 ? "PASSED\n" : "%d check(s) failed\n", FailureCount());
    return FailureCount() == 0 ? 0 : 1;
}

// A later start: 0 once the running editor has taken the path.
int HandOver(const wchar_t* path) {
    const auto lock = instance::TakeEditorLock();
    if (lock->LockState() != EditorLock::State::OtherRuns)
        return 2;
    return lock->HandOver(Utf8(path)) ? 0 : 3;
}

} // namespace

} // namespace vorlath::wine_test

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments != nullptr && count == 3 && std::wstring(arguments[1]) == L"hand")
        return vorlath::wine_test::HandOver(arguments[2]);
    return vorlath::wine_test::Run();
}
