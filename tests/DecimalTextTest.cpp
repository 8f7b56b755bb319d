#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../engine/DecimalText.h"

// The C library's own conversions are the reference: natively they are exact, and the module
// must write and read the same text without them.
namespace {

std::string printed(const char* format, int precision, float value) {
    char text[128];
    std::snprintf(text, sizeof text, format, precision, static_cast<double>(value));
    return text;
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Named floats where writing is easily wrong, then finite floats drawn from all bit patterns.
std::vector<float> floatsToWrite() {
    std::vector<float> values{0.0f, -0.0f, 0.1f, 42.5f, 100.0f, 30.0f, 1e-5f, 0.0001f, 0.00001234f,
                              123456.5f, 999999.5f, 9.5f, 0.95f, 1.125f, 0.0625f, 2.5f, 1e9f, 1e10f,
                              std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 1.0f / 3,
                              0.4999995f, 0.0000005f, 0.0000015f, 0.0000025f, 0.9999995f, 99.99995f,
                              std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 bits(18);
    while (values.size() < 20000) {
        const float value = floatOf(static_cast<std::uint32_t>(bits()));
        if (std::isfinite(value)) values.push_back(value);
    }
    // The app's own range: volumes and positions between -1000 and 1000.
    std::uniform_real_distribution<float> near(-1000.0f, 1000.0f);
    for (int i = 0; i < 5000; ++i) values.push_back(near(bits));
    return values;
}

TEST(DecimalText, WritesAsPrintfDoes) {
    for (float value : floatsToWrite()) {
        SCOPED_TRACE(printed("%.*g", 17, value));
        for (int significant : {3, 6, 9}) EXPECT_EQ(DecimalText::general(value, significant), printed("%.*g", significant, value));
        EXPECT_EQ(DecimalText::fixed(value, 6), printed("%.*f", 6, value));
    }
}

void expectReadAsStrtof(const std::string& text) {
    SCOPED_TRACE(text);
    char* end = nullptr;
    const float expected = std::strtof(text.c_str(), &end);
    const DecimalText::Reading reading = DecimalText::read(text);
    EXPECT_EQ(bitsOf(reading.value), bitsOf(expected));
    EXPECT_EQ(reading.length, static_cast<std::size_t>(end - text.c_str()));
}

TEST(DecimalText, ReadsTheFormsItKnowsAsStrtofDoes) {
    const std::string many(250, '9');
    for (const std::string& text : std::vector<std::string>
         {"", "-", "+", ".", "-.", "e5", "5.", ".5", "-0", "+7", "007", "1e", "1e+", "1e-", "1e-5x", "1E5", "2.5e+3",
          "42 ", "4.2.1", "1,5", "00000.000001", "0.000000000000000000000000000000000000000000000000001",
          "1e39", "-1e39", "3.4028235e38", "3.40282357e38", "3.4028236e38", "1e-46", "7.006492321624085e-46",
          "7.006492321624086e-46", "1.4e-45", "1e999999999999", "1e-999999999999", "0e999999999999", many,
          "0." + many, many + "e-300", "1." + std::string(300, '0') + "1", "16777217", "16777217.000001",
          "16777219", "33554431", "0.1", "0.3", "30", "100", "37.21311475409836"})
        expectReadAsStrtof(text);
}

// A hand-edited store may hold a megabyte of digits: the point moves as far as they say, however
// long the exponent that moves it back.
TEST(DecimalText, ReadsAnyLengthOfExponentAsStrtofDoes) {
    const std::string zeros(1'000'000, '0');
    for (const std::string& text : {"1" + zeros + "e-1000000", "1" + zeros + "e-999999", "0." + zeros + "1e1000001",
                                    "1e-" + std::string(30, '9'), "1e" + zeros + "5", "1e-" + zeros + "12345678901"})
        expectReadAsStrtof(text);
}

// Exact ties between two neighbouring floats, and values a hair either side of them, written
// out in full: a reader that rounds once too often, or drops the digits that break the tie,
// lands on the wrong neighbour.
TEST(DecimalText, ReadsTiesAndNearTiesToTheNearestFloat) {
    std::mt19937 bits(7);
    for (int i = 0; i < 3000; ++i) {
        float low = floatOf(static_cast<std::uint32_t>(bits()) & 0x7fffffff);
        if (!std::isfinite(low) || low == std::numeric_limits<float>::max()) continue;
        const float high = std::nextafter(low, std::numeric_limits<float>::infinity());
        // A double holds the midpoint of two floats exactly; 120 digits write it out in full.
        const double middle = (static_cast<double>(low) + static_cast<double>(high)) / 2;
        char tie[256];
        std::snprintf(tie, sizeof tie, "%.120e", middle);
        std::string text(tie);
        const std::size_t exponent = text.find('e');
        const std::string mantissa = text.substr(0, exponent), power = text.substr(exponent);
        expectReadAsStrtof(text);
        expectReadAsStrtof(mantissa + "0000001" + power);
        // Past the digits the reader keeps, only whether any is not zero counts.
        expectReadAsStrtof(mantissa + std::string(200, '0') + "1" + power);
        std::snprintf(tie, sizeof tie, "%.120e", std::nextafter(middle, 0.0));
        expectReadAsStrtof(tie);
        std::snprintf(tie, sizeof tie, "%.9g", static_cast<double>(low));
        expectReadAsStrtof(tie);
    }
}

}  // namespace
