/*
 * Pins down the exact text that numbers and templates turn into. GeneralFloat and GeneralDouble
 * drop trailing zeros, Fixed and Pad2 keep a set number of decimals or digits, and Format puts its
 * arguments into numbered placeholders, with results that agree with those forms. Larger groups of
 * cases sit in tables of input and expected text walked by one loop, so a further case is one more
 * row.
 */
#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using engine::Format;

TEST(TextFormat, GeneralFormKeepsSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are the limit: 1234567 prints plainly, while 12345678 has eight and
    // becomes 1.234568E+07. At the small end 0.0001 stays plain and 0.00001 takes an exponent,
    // which has at least two digits. Minus zero keeps its sign here.
    const Case floats[] = {
        {150.0f, "150"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {0.03f, "0.03"},
        {2.0f, "2"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {-1.25f, "-1.25"},
        {1.0f / 3, "0.3333333"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {100.0f * 0.07f, "7"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const Case& c : floats) EXPECT_EQ(engine::GeneralFloat(c.value), c.text) << c.text;

    EXPECT_EQ(engine::GeneralFloat(std::nanf("")), "NaN");
    EXPECT_EQ(engine::GeneralFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(engine::GeneralFloat(-std::numeric_limits<float>::infinity()), "-Infinity");

    // A double gets fifteen digits: 123456789012345 prints whole, and one digit more brings the
    // exponent.
    EXPECT_EQ(engine::GeneralDouble(0.1), "0.1");
    EXPECT_EQ(engine::GeneralDouble(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(engine::GeneralDouble(0.1f), "0.100000001490116") << "a widened float shows its binary value";
    EXPECT_EQ(engine::GeneralDouble(123456789012345.0), "123456789012345");
    EXPECT_EQ(engine::GeneralDouble(1234567890123456.0), "1.23456789012346E+15");
}

TEST(TextFormat, FixedRoundsHalfAwayFromZeroOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // The tie is judged on the binary value: 0.25 is exact and goes up to 0.3, while 0.35 is
    // stored slightly low and goes down. A carry may add a digit, as 9.96 gives 10.0. A result
    // that rounds to zero loses its minus, unlike in the general form.
    const Case cases[] = {
        {45.0, 2, "45.00"},
        {0.25, 1, "0.3"},
        {-0.25, 1, "-0.3"},
        {0.35, 1, "0.3"},  // 0.35 is below .35
        {2.5, 0, "3"},
        {9.96, 1, "10.0"},
        {999.5, 0, "1000"},
        {-0.01, 1, "0.0"},
        {59.7, 0, "60"},
        {16.6666, 1, "16.7"},
        {1e21, 0, "1000000000000000000000"},
        {0.5, -3, "1"},  // decimals are clamped to 0..20
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Fixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
    EXPECT_EQ(engine::Fixed(std::nan(""), 2), "NaN");
}

TEST(TextFormat, Pad2GivesAtLeastTwoDigits) {
    EXPECT_EQ(engine::Pad2(0), "00");
    EXPECT_EQ(engine::Pad2(5), "05");
    EXPECT_EQ(engine::Pad2(12), "12");
    EXPECT_EQ(engine::Pad2(72), "72");
    EXPECT_EQ(engine::Pad2(123), "123");
    // The sign is not counted among the two digits.
    EXPECT_EQ(engine::Pad2(-5), "-05");
    EXPECT_EQ(engine::Pad2(-12), "-12");
    // The smallest int has no positive counterpart, so padding by negating it as an int would
    // overflow.
    EXPECT_EQ(engine::Pad2(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(TextFormat, PlaceholdersTakeTheirArgumentsInTheirOwnForm) {
    const std::string owned = "Season";
    EXPECT_EQ(Format("[b]{0} {1}", owned, 3), "[b]Season 3");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // This value does not fit 32 bits, so an argument narrowed to int would show up here.
    EXPECT_EQ(Format("{0} gems", std::int64_t{-9000000000}), "-9000000000 gems");
    EXPECT_EQ(Format("{0}%", 0.5f * 100), "50%");
    // A float has to be formatted as a float; widened to double first, it would show the digits of
    // its binary value.
    EXPECT_EQ(Format("+{0}", 0.03f), "+0.03");
    EXPECT_EQ(Format("{0}", 0.1), "0.1");
    EXPECT_EQ(Format("{0}", 7u), "7");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(TextFormat, KnownFormatSpecifiersAreApplied) {
    EXPECT_EQ(Format("[b]{0:f1}s", 2.25f), "[b]2.3s");
    EXPECT_EQ(Format("{0:F1}", 3), "3.0");
    EXPECT_EQ(Format("{0:F2}%", 45.0f), "45.00%");
    // Without a digit count, F means two decimals.
    EXPECT_EQ(Format("{0:F}", 1.0), "1.00");
    // The picture "0." asks for no decimals, and the point itself is not printed.
    EXPECT_EQ(Format("FPS: {0:0.} ({1:0.0} ms)", 59.7f, 16.75f), "FPS: 60 (16.8 ms)");
    EXPECT_EQ(Format("{0:0}|{0:0.00}", 2.5), "3|2.50");
    EXPECT_EQ(Format("{0:D2}:{1:d2}:{2:D2}", 72, 5, -3), "72:05:-03");
}

TEST(TextFormat, AnythingElseStaysAsWritten) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Every row gets the arguments 7 and "B". What is not recognised is copied unchanged instead
    // of being dropped.
    const Case cases[] = {
        {"{3} left", "{3} left"},            // no such argument
        {"{0", "{0"},                        // not closed
        {"{ 0}", "{ 0}"},                    // not a bare index
        {"{-1}", "{-1}"},                    //
        {"{x}", "{x}"},                      //
        {"{}", "{}"},                        //
        {"{0,5}", "{0,5}"},                  // alignment is not supported
        {"{0:N0}", "{0:N0}"},                // unknown format
        {"{0:F123}", "{0:F123}"},            //
        {"{0:0.#}", "{0:0.#}"},              //
        {"{0:F1", "{0:F1"},                  //
        {"{0:{1}}", "{0:B}"},                // the inner placeholder is still filled
        {"100% {0}%", "100% 7%"},            // percent signs pass through
        {"%s %d {0}", "%s %d 7"},            //
        {"}{0}{", "}7{"},                    // stray braces
        {"{{0}}", "{7}"},                    // doubled braces are not escapes
        {"{99999999999}", "{99999999999}"},  // an index too long to be one
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.text, 7, "B"), c.expected) << c.text;

    EXPECT_EQ(Format("{0:F1}", "text"), "{0:F1}") << "a number format on a text";
    EXPECT_EQ(Format("{0:D2}", 1.5f), "{0:D2}") << "an integer format on a float";
    EXPECT_EQ(Format("{0}"), "{0}");
    // A null C string counts as empty text, so its placeholder disappears.
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
}
