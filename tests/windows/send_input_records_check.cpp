// The exact INPUT records handed to SendInput, seen through a stand-in for it.
#include "gamelink/platform/windows/send_input_injector.h"
#include "wine_check.h"

#include <cstring>
#include <string>
#include <vector>

namespace vorlath::wine_test {

namespace {

struct SendInputCall {
    UINT count = 0;
    int recordSize = 0;
    std::vector<INPUT> records;
};

std::vector<SendInputCall> Calls;
// Events the stand-in reports as inserted per call; negative: all of them.
int InsertedPerCall = -1;

UINT WINAPI RecordingSendInput(UINT count, LPINPUT inputs, int recordSize) {
    Calls.push_back({count, recordSize, std::vector<INPUT>(inputs, inputs + count)});
    return InsertedPerCall < 0 ? count : static_cast<UINT>(InsertedPerCall);
}

void Reset(int insertedPerCall = -1) {
    Calls.clear();
    InsertedPerCall = insertedPerCall;
}

INPUT Expected(WORD virtualKey, WORD scan, DWORD flags) {
    INPUT record;
    std::memset(&record, 0, sizeof record);
    record.type = INPUT_KEYBOARD;
    record.ki.wVk = virtualKey;
    record.ki.wScan = scan;
    record.ki.dwFlags = flags;
    return record;
}

// Byte for byte, padding included.
bool SameRecord(const INPUT& actual, const INPUT& expected) {
    return std::memcmp(&actual, &expected, sizeof(INPUT)) == 0;
}

// Enter goes out as a press and a release of VK_RETURN, not as an extended key.
void CheckPressEnter() {
    Reset();
    platform::SendInputInjector injector(&RecordingSendInput);
    Check(injector.PressEnter(), "PressEnter reports success");
    if (!Check(Calls.size() == 2, "PressEnter makes two SendInput calls"))
        return;
    for (const SendInputCall& call : Calls) {
        Check(call.count == 1, "PressEnter sends one record per call");
        Check(call.recordSize == sizeof(INPUT), "SendInput is given the size of one record");
    }
    Check(SameRecord(Calls[0].records[0], Expected(VK_RETURN, 0, 0)),
          "the press record, byte for byte");
    Check(SameRecord(Calls[1].records[0], Expected(VK_RETURN, 0, KEYEVENTF_KEYUP)),
          "the release record, byte for byte");
}

void CheckTypeText() {
    // Every printable ASCII character, in order.
    std::string text;
    for (char character = ' '; character <= '~'; ++character)
        text += character;
    Reset();
    platform::SendInputInjector injector(&RecordingSendInput);
    Check(injector.TypeText(text), "TypeText reports success");
    if (!Check(Calls.size() == text.size(), "TypeText makes one SendInput call per character"))
        return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const SendInputCall& call = Calls[i];
        const auto unit = static_cast<WORD>(text[i]);
        if (!Check(call.count == 2 && call.recordSize == sizeof(INPUT),
                   "a character is one call with two records"))
            return;
        Check(
            SameRecord(call.records[0], Expected(0, unit, KEYEVENTF_UNICODE)) &&
                SameRecord(call.records[1], Expected(0, unit, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)),
            "a character's press and release records, byte for byte: " + text.substr(i, 1));
    }

    Reset();
    Check(injector.TypeText("") && Calls.empty(), "an empty text sends nothing");
}

// SendInput inserting fewer events than given (input blocked, or refused by a
// window of a higher integrity level) is a failure, not a success.
void CheckRefusedInput() {
    for (const int inserted : {0, 1}) {
        Reset(inserted);
        platform::SendInputInjector injector(&RecordingSendInput);
        Check(!injector.TypeText("-t abc"), "TypeText reports events the system did not take");
        Check(Calls.size() == 1, "TypeText stops at the first refused character");
    }
    Reset(0);
    platform::SendInputInjector injector(&RecordingSendInput);
    Check(!injector.PressEnter(), "PressEnter reports a refused press");
    Check(Calls.size() == 2, "the release is sent also after a refused press");
}

} // namespace

void CheckSendInputRecords() {
    CheckPressEnter();
    CheckTypeText();
    CheckRefusedInput();
}

} // namespace vorlath::wine_test
