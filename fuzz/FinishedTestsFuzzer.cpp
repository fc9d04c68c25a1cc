// The finished-tests record: the bytes stored under "finished-tests", as the settings decode them.
// Whatever they hold, decoding never fails hard, what it reads is stored again unchanged, and a
// record cut short keeps no test that the whole record does not hold.

#include <algorithm>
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

    // Every cut of the record as it is stored (a write cut short by a crash).
    for (std::size_t length = 0; length < stored.size(); ++length) {
        const auto cut =
            vistrel::FinishedTestsCoding::decode(foundation::Data(stored.begin(), stored.begin() + length));
        if (!cut) continue;
        fuzz::expect(std::includes(tests->begin(), tests->end(), cut->begin(), cut->end()),
                     "a cut record keeps only tests of the whole one");
    }
    return 0;
}
