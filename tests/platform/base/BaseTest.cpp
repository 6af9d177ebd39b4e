/*
 * Text conversions are checked at their edges, where numbers are negative, fractional, too large
 * or not numbers, and shuffling is checked by counting outcomes.
 */
#include "platform/base/Random.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace base {
namespace {

TEST(Text, CommasGroupTheWholePartOnly) {
    // A fraction is filled up to two digits but not cut to two, as 0.5 and 1234.5678 show.
    const std::vector<std::pair<double, std::string>> cases{
        {0, "0"},       {999, "999"},      {1000, "1,000"}, {180000, "180,000"}, {1710102, "1,710,102"},
        {-100, "-100"}, {-1000, "-1,000"}, {0.5, "0.50"},   {-0.25, "-0.25"},    {1234.5678, "1,234.5678"},
        {NAN, "NaN"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatWithCommas(number), text);
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(textToNumber(" 12.5 "), 12.5);
    // Empty text counts as zero, while text with anything left over is not a number.
    EXPECT_EQ(textToNumber(""), 0);
    EXPECT_TRUE(std::isnan(textToNumber("12 cups")));
    EXPECT_EQ(textToNumber(numberToText(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(Text, AnyRealBecomesAnInteger) {
    EXPECT_EQ(toInt(-3.7), -3);
    // Large values wrap at 2 to the 32nd, of which 1e300 is an exact multiple.
    EXPECT_EQ(toInt(0x1p32 + 5), 5);
    EXPECT_EQ(toInt(1e300), 0);
    EXPECT_EQ(toInt(NAN), 0);
}

TEST(Text, Utf8RoundTripsAndBrokenSequencesAreReplaced) {
    EXPECT_EQ(decodeUtf8("café ☕ 🥐"), U"café ☕ 🥐");
    EXPECT_EQ(encodeUtf8(U"café ☕ 🥐"), "café ☕ 🥐");
    // Cut short, a stray continuation, an overlong slash and a surrogate.
    for (const char* broken : {"\xE2\x98", "\x80", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_EQ(decodeUtf8(std::string(broken) + 'a'), U"\uFFFDa");
}

TEST(Random, EveryOrderOfAShuffleIsAsLikely) {
    RandomSequence random(7);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 60'000; ++i) {
        std::vector<int> cups{1, 2, 3};
        random.shuffle(cups);
        ++counts[cups];
    }
    // Three cups have six orders, each expected 10,000 times. Chance alone strays by about 91, so
    // 400 is generous, and the fixed seed makes the counts repeatable.
    ASSERT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 10'000, 400);
}

} // namespace
} // namespace base
