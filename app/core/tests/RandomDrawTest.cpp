/*
 * Tests the fixed letter sets and the random-drawing helpers. In most tests a ScriptedRandom
 * queues the 64-bit words that the next draws consume, using wordFor(index, count) to make a word
 * land on a chosen position. unused() then reports the leftover words, so 0 shows that each draw
 * took exactly the words expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "core/Letters.h"
#include "core/RandomSource.h"

using namespace vistrel;

TEST(LetterSetsTest, OptotypeLettersAreTheTwelveChartLetters) {
    EXPECT_EQ(optotypeLetters(), "CDEFHKNPRUVZ");
}

TEST(LetterSetsTest, TheAlphabetWithoutIAndOHas24UpperCaseLetters) {
    const auto& letters = lettersWithoutIO();
    EXPECT_EQ(letters, "ABCDEFGHJKLMNPQRSTUVWXYZ");
    EXPECT_EQ(letters.find_first_of("IOabcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

// Every position of each count is drawn once from its own word, and no word is left over.
TEST(UniformIndexTest, DrawsThePositionOfTheWordsSlice) {
    ScriptedRandom random;
    for (std::uint64_t count : {1ull, 2ull, 3ull, 12ull, 24ull, 99ull}) {
        for (std::uint64_t index = 0; index < count; ++index) {
            random.push(ScriptedRandom::wordFor(index, count));
            EXPECT_EQ(RandomSource::uniformIndex(count), index) << index << " of " << count;
        }
    }
    EXPECT_EQ(random.unused(), 0u);
}

TEST(UniformIndexTest, RejectsTheBiasedLowWordsAndDrawsAgain) {
    // For 3 positions 2^64 mod 3 = 1 low word is biased: the word 0 (low word 0) is drawn again.
    ScriptedRandom random({0, ScriptedRandom::wordFor(2, 3)});
    // The rejected word is consumed as well, so both queued words are used up by this single draw.
    EXPECT_EQ(RandomSource::uniformIndex(3), 2u);
    EXPECT_EQ(random.unused(), 0u);
    // For a power of two nothing is biased: the word 0 gives position 0.
    random.push(0);
    EXPECT_EQ(RandomSource::uniformIndex(4), 0u);
    EXPECT_EQ(random.unused(), 0u);
}

TEST(UniformIndexTest, TheSystemSourceReachesEveryPosition) {
    std::array<int, 7> seen{};
    // 2000 draws over 7 positions must hit each position more than 150 times.
    for (int draw = 0; draw < 2000; ++draw) ++seen[RandomSource::uniformIndex(seen.size())];
    for (int hits : seen) EXPECT_GT(hits, 150);  // about 286 each
}

// Six hundred shuffles of three values must produce all 3! = 6 orders, and every shuffle must keep
// exactly the same three members.
TEST(ShuffleTest, ShufflesIntoEveryOrderAndKeepsTheMembers) {
    ScriptedRandom random;
    std::set<std::vector<int>> orders;
    for (int run = 0; run < 600; ++run) {
        std::vector<int> values{1, 2, 3};
        RandomSource::shuffle(values);
        auto sorted = values;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(values);
    }
    EXPECT_EQ(orders.size(), 6u);
}

// The result is one whole character, so the two-byte UTF-8 "é" comes back intact.
TEST(RandomCharacterTest, EmptyTextHasNoneAndOneLetterIsThatLetter) {
    EXPECT_EQ(randomCharacter(""), std::nullopt);
    EXPECT_EQ(randomCharacter("K"), "K");
    EXPECT_EQ(randomCharacter("é"), "é");  // a character, not a byte
}

// Position 3 of "CDEFHKNPRUVZ" is F, counting C as position 0.
TEST(RandomCharacterTest, PicksThePositionDrawn) {
    ScriptedRandom random({ScriptedRandom::wordFor(3, 12)});
    EXPECT_EQ(randomCharacter(optotypeLetters()), "F");
}

// The size is the smaller of count and the number of distinct characters. "AAB" has only two
// distinct characters, and an empty source or a count of 0 gives none.
TEST(RandomDistinctCharactersTest, GivesAsManyDifferentCharactersAsAskedOrAvailable) {
    struct Row {
        const char* source;
        int count;
        std::size_t size;
    };
    for (auto [source, count, size] : {Row{"CDEFHKNPRUVZ", 20, 12}, Row{"CDEFHKNPRUVZ", 12, 12},
                                       Row{"CDEFHKNPRUVZ", 4, 4}, Row{"CDEFHKNPRUVZ", 0, 0}, Row{"", 3, 0},
                                       Row{"AAB", 3, 2}, Row{"ABCDEFGHJKLMNPQRSTUVWXYZ", 4, 4}}) {
        auto drawn = randomDistinctCharacters(source, count);
        ASSERT_EQ(drawn.size(), size) << source << " " << count;
        std::set<std::string> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), size);
        for (const auto& character : drawn) {
            EXPECT_EQ(character.size(), 1u);
            EXPECT_NE(std::string(source).find(character), std::string::npos);
        }
    }
}

// Asking for 20 of 12 letters returns all twelve, once each.
TEST(RandomDistinctCharactersTest, AllTwelveLettersComeInRandomOrder) {
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 5; ++run) {
        auto drawn = randomDistinctCharacters(optotypeLetters(), 20);
        auto sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, characters(optotypeLetters()));
        orders.insert(drawn);
    }
    EXPECT_GT(orders.size(), 1u);  // 12! orders: five equal runs would be a broken source
}

TEST(RandomDistinctCharactersTest, DrawsAmongTheCharactersNotYetTakenInSourceOrder) {
    // First draw: position 0 of "ABC" -> A; second: position 1 of "BC" -> C; third: the only one left.
    ScriptedRandom random(
        {ScriptedRandom::wordFor(0, 3), ScriptedRandom::wordFor(1, 2), ScriptedRandom::wordFor(0, 1)});
    EXPECT_EQ(randomDistinctCharacters("ABC", 3), (std::vector<std::string>{"A", "C", "B"}));
}

// A negative count aborts the process, with a message containing "must not be negative".
TEST(RandomDistinctCharactersDeathTest, ANegativeCountStopsTheProgram) {
    EXPECT_DEATH(randomDistinctCharacters("ABC", -1), "must not be negative");
}
