#include "analytics/Decimal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <ostream>
#include <string>

#include "testsupport/ScopedEnvironment.h"

namespace analytics {
namespace {

struct ParseCase {
    const char* text;
    std::optional<std::string> canonical;  // no value: rejected
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, ParsesToCanonicalTextOrRejects) {
    auto [text, canonical] = GetParam();
    auto value = Decimal::parse(text);
    ASSERT_EQ(value.has_value(), canonical.has_value()) << text;
    if (value) {
        EXPECT_EQ(value->toString(), *canonical) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalParseTest,
    ::testing::Values(ParseCase{"4.99", "4.99"}, ParseCase{"4.990", "4.99"}, ParseCase{"004.99", "4.99"},
                      ParseCase{"-0.05", "-0.05"}, ParseCase{"+12", "12"}, ParseCase{"1200", "1200"},
                      ParseCase{"1200.00", "1200"}, ParseCase{"0", "0"}, ParseCase{"-0.000", "0"},
                      ParseCase{".5", "0.5"}, ParseCase{"5.", "5"},
                      ParseCase{"999999999999999999", "999999999999999999"},
                      // Trailing zeros beyond 18 digits do not count as significant.
                      ParseCase{"1000000000000000000000000", "1000000000000000000000000"},
                      ParseCase{"0.10000000000000000000000", "0.1"},
                      // Too many significant digits, or not a plain decimal.
                      ParseCase{"1234567890123456789", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"1e3", std::nullopt}, ParseCase{"1,5", std::nullopt},
                      ParseCase{" 1", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                      ParseCase{"nan", std::nullopt}, ParseCase{"--1", std::nullopt}));

TEST(DecimalTest, EqualValuesCompareAndHashAlikeWhateverTheirWriting) {
    auto a = Decimal::parse("4.99");
    auto b = Decimal::make(4990, -3);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_NE(*a, *Decimal::parse("4.98"));
    EXPECT_NE(*Decimal::parse("1"), *Decimal::parse("10"));
    EXPECT_EQ(*Decimal::make(0, 50), Decimal());
}

TEST(DecimalTest, ExponentOutsideTheRangeIsRejected) {
    EXPECT_FALSE(Decimal::make(1, 128));
    EXPECT_FALSE(Decimal::make(1, -129));
    EXPECT_TRUE(Decimal::make(1, -128));
    // Trailing zeros move into the exponent before the range is checked, as far as it can take them.
    EXPECT_TRUE(Decimal::make(100, -130));
    EXPECT_EQ(Decimal::make(10, 127)->toString().size(), 129u);
    EXPECT_FALSE(Decimal::parse("0." + std::string(128, '0') + "1"));
}

// The process's number locale for one test, put back afterwards, also when an assertion ends it.
class ScopedNumericLocale {
public:
    ScopedNumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~ScopedNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    ScopedNumericLocale(const ScopedNumericLocale&) = delete;
    ScopedNumericLocale& operator=(const ScopedNumericLocale&) = delete;

private:
    std::string saved_;
};

TEST(DecimalTest, ConvertsToTheNearestDoubleWhateverTheProcessLocale) {
    ScopedNumericLocale restore;
    // A locale with a decimal comma: the one the build compiles for the tests, else the system's.
    testsupport::ScopedEnvironment path("LOCPATH", VISTREL_TEST_LOCALES);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "no de_DE.UTF-8 locale in " << VISTREL_TEST_LOCALES << " or on this system (Debian's locales)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Decimal::parse("4.99")->toDouble(), 4.99);
    EXPECT_EQ(Decimal::parse("-0.1")->toDouble(), -0.1);
    EXPECT_EQ(Decimal::parse("1200")->toDouble(), 1200.0);
    EXPECT_EQ(Decimal().toDouble(), 0.0);
}

}  // namespace
}  // namespace analytics
