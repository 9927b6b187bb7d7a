#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vorlath::wine_test {

// A check that reports and counts its failure, so that one run shows every fault.
inline int& FailureCount() {
    static int failures = 0;
    return failures;
}

inline bool Check(bool condition, std::string_view what) {
    if (!condition) {
        ++FailureCount();
        std::printf("FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
        std::fflush(stdout);
    }
    return condition;
}

// Shows control characters, so that a difference in line ends can be seen.
inline std::string Visible(std::string_view text) {
    std::string shown;
    for (const char character : text) {
        if (character == '\r')
            shown += "\\r";
        else if (character == '\n')
            shown += "\\n";
        else
            shown += character;
    }
    return shown;
}

inline bool CheckText(std::string_view actual, std::string_view expected, std::string_view what) {
    const bool same = Check(actual == expected, what);
    if (!same)
        std::printf("  expected: \"%s\"\n  actual:   \"%s\"\n", Visible(expected).c_str(),
                    Visible(actual).c_str());
    return same;
}

} // namespace vorlath::wine_test
