// Reads an arbitrary byte string as a file of kept unsaved work: it is either
// refused with a reason, or it is exactly the file that its work encodes to,
// so that nothing in a file that is taken goes unchecked.
#include "arena_invariants.h"
#include "document/recovery_file.h"

#include <cstdint>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlath;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto result = DecodeKeptWork(bytes);
    if (const auto* reason = std::get_if<QString>(&result)) {
        fuzz::Check(!reason->isEmpty(), "a refusal without a reason");
        return 0;
    }
    const KeptWork& work = std::get<KeptWork>(result);
    fuzz::Check(EncodeKeptWork(work) == bytes, "a file that was taken is not what it encodes to");
    fuzz::Check(work.Status.HasPath == !work.Status.Path.isEmpty(),
                "a path without the has-path flag, or the flag without a path");
    return 0;
}
