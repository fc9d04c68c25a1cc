// The finished-tests record: the bytes stored under "finished-tests", as the settings decode them.
// Whatever they hold, decoding never fails hard, and what it reads is stored again unchanged.

#include <cstddef>
#include <cstdint>

#include "support/Expect.h"
#include "world/FinishedTestsCoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const foundation::Data bytes(data, data + size);
    const auto tests = vistrel::FinishedTestsCoding::decode(bytes);
    if (!tests) return 0;
    const auto stored = vistrel::FinishedTestsCoding::encode(*tests);
    fuzz::expect(vistrel::FinishedTestsCoding::decode(stored) == tests, "the record reads back as written");
    return 0;
}
