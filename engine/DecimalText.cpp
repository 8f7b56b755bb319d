#include "DecimalText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace DecimalText {

namespace {

// An unsigned integer of up to 40 limbs of 32 bits, lowest first, no zero limb on top: held in
// place, as the numbers here are short-lived and small (a float's exact value needs at most 12
// limbs, a read number and its divisor at most 28). A result past the capacity loses its top.
struct BigNumber {
    static constexpr int capacity = 40;
    std::uint32_t limbs[capacity] = {};
    int size = 0;

    bool zero() const { return size == 0; }

    void push(std::uint32_t limb) {
        if (size < capacity) limbs[size++] = limb;
    }

    // this = this * factor + add
    void multiplyAdd(std::uint32_t factor, std::uint32_t add = 0) {
        std::uint64_t carry = add;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) push(static_cast<std::uint32_t>(carry));
    }

    // Divides by divisor and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t rest = 0;
        for (int i = size; i-- > 0;) {
            const std::uint64_t current = (rest << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(current / divisor);
            rest = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(rest);
    }

    void shiftLeft(int count) {
        if (zero() || count <= 0) return;
        if (const int part = count % 32) {
            std::uint32_t carry = 0;
            for (int i = 0; i < size; ++i) {
                const std::uint32_t next = limbs[i] >> (32 - part);
                limbs[i] = (limbs[i] << part) | carry;
                carry = next;
            }
            if (carry) push(carry);
        }
        const int whole = count / 32 < capacity - size ? count / 32 : capacity - size;
        for (int i = size; i-- > 0;) limbs[i + whole] = limbs[i];
        for (int i = 0; i < whole; ++i) limbs[i] = 0;
        size += whole;
    }

    // this -= other, where other is not larger.
    void subtract(const BigNumber& other) {
        std::uint32_t borrow = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t take = std::uint64_t{i < other.size ? other.limbs[i] : 0u} + borrow;
            borrow = limbs[i] < take;
            limbs[i] = static_cast<std::uint32_t>(limbs[i] - take);
        }
        trim();
    }

    int bits() const {
        if (zero()) return 0;
        int top = 0;
        for (std::uint32_t high = limbs[size - 1]; high; high >>= 1) ++top;
        return 32 * (size - 1) + top;
    }

    void trim() {
        while (size > 0 && limbs[size - 1] == 0) --size;
    }
};

int compare(const BigNumber& a, const BigNumber& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size; i-- > 0;)
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

BigNumber shifted(const BigNumber& number, int count) {
    BigNumber result = number;
    result.shiftLeft(count);
    return result;
}

// A decimal: digits * 10^exponent, the digits without leading zeros ("0" for zero).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string digitsOf(BigNumber number) {
    if (number.zero()) return "0";
    // Nine digits at a time, lowest first, then turned round.
    std::string digits;
    while (!number.zero()) {
        std::uint32_t chunk = number.divide(1000000000);
        for (int i = 0; i < 9; ++i, chunk /= 10) digits += static_cast<char>('0' + chunk % 10);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits.rbegin(), digits.rend()};
}

// The exact decimal value of a finite, non-negative float.
Decimal exactly(float magnitude) {
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint32_t field = (bits >> 23) & 0xff, fraction = bits & 0x7fffff;
    const std::uint32_t mantissa = field ? fraction | 0x800000 : fraction;
    const int twos = field ? static_cast<int>(field) - 150 : -149;
    if (mantissa == 0) return {"0", 0};
    // Most of the app's values (whole numbers, halves, quarters) are exact in 64 bits once the
    // mantissa's trailing zeros are taken out.
    std::uint32_t odd = mantissa;
    int halves = -twos;
    while (halves > 0 && odd % 2 == 0) {
        odd /= 2;
        --halves;
    }
    std::uint64_t small = odd;
    bool fits = true;
    if (halves > 0) {
        for (int i = 0; i < halves && fits; ++i) fits = !__builtin_mul_overflow(small, std::uint64_t{5}, &small);
    } else if (twos > 0) {
        fits = twos < 40;
        if (fits) small <<= twos;
    }
    if (fits) return {std::to_string(small), halves > 0 ? -halves : 0};
    BigNumber number;
    number.multiplyAdd(1, mantissa);
    if (twos >= 0) {
        number.shiftLeft(twos);
        return {digitsOf(number), 0};
    }
    // m / 2^k is m * 5^k / 10^k; 5^13 is the largest power of 5 a limb holds.
    int fives = -twos;
    for (; fives >= 13; fives -= 13) number.multiplyAdd(1220703125);
    for (; fives > 0; --fives) number.multiplyAdd(5);
    return {digitsOf(number), twos};
}

// Rounds to a whole multiple of 10^position, a tie to the even neighbour.
void roundAt(Decimal& number, int position) {
    const int drop = position - number.exponent;
    if (drop <= 0) return;
    std::string& digits = number.digits;
    if (static_cast<std::size_t>(drop) > digits.size()) digits = std::string(static_cast<std::size_t>(drop) - digits.size(), '0') + digits;
    const std::size_t keep = digits.size() - static_cast<std::size_t>(drop);
    const char first = digits[keep];
    const bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool odd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    std::string kept = digits.substr(0, keep);
    if (first > '5' || (first == '5' && (beyondHalf || odd))) {
        std::size_t at = kept.size();
        while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
        if (at == 0)
            kept = "1" + kept;
        else
            ++kept[at - 1];
    }
    const std::size_t start = kept.find_first_not_of('0');
    digits = start == std::string::npos ? std::string(1, '0') : kept.substr(start);
    number.exponent = position;
}

// The number as an integer part and exactly `decimals` fraction digits; its exponent is at
// least -decimals.
std::string plain(const Decimal& number, int decimals) {
    std::string digits = number.digits + std::string(static_cast<std::size_t>(number.exponent + decimals), '0');
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    if (fraction == 0) return digits;
    return digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
}

// The sign and the words printf writes for what has no digits, or nothing if value has some.
bool special(float value, std::string& text) {
    text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) text += "nan";
    else if (std::isinf(value)) text += "inf";
    else return false;
    return true;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// Significant digits kept when reading; those beyond only tell whether the value lies above.
// A float's rounding boundary has fewer than 120 significant digits, so the rest never decides.
constexpr std::size_t keptDigits = 200;

// The float nearest digits * 10^exponent, a tie to even; `above` says the true value is a
// little more than that.
float nearest(const std::string& digits, long long exponent, bool above) {
    if (digits.empty()) return 0;
    const long long lead = static_cast<long long>(digits.size()) - 1 + exponent;
    if (lead > 38) return std::numeric_limits<float>::infinity();
    if (lead < -46) return 0;
    // Up to seven digits and ten powers of ten, the digits and the power are exact floats, and one
    // float operation rounds as the whole conversion must: the app's own numbers ("30", "37.5").
    if (!above && digits.size() <= 7 && exponent >= -10 && exponent <= 10) {
        std::uint32_t whole = 0;
        for (char c : digits) whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
        float power = 1;
        for (long long i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) power *= 10;
        const float value = static_cast<float>(whole);
        return exponent < 0 ? value / power : value * power;
    }
    BigNumber numerator, denominator;
    for (char c : digits) numerator.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    denominator.multiplyAdd(1, 1);
    for (long long i = 0; i < exponent; ++i) numerator.multiplyAdd(10);
    for (long long i = 0; i > exponent; --i) denominator.multiplyAdd(10);
    // The value is q * 2^twos with q of 24 bits (fewer below the normal range).
    int twos = numerator.bits() - denominator.bits() - 24;
    BigNumber rest, unit;
    const auto scale = [&] {
        rest = shifted(numerator, -twos);
        unit = shifted(denominator, twos);
    };
    scale();
    if (compare(rest, shifted(unit, 24)) >= 0) {
        ++twos;
        scale();
    }
    if (twos < -149) {
        twos = -149;
        scale();
    }
    std::uint32_t q = 0;
    for (int bit = 23; bit >= 0; --bit) {
        const BigNumber step = shifted(unit, bit);
        if (compare(rest, step) >= 0) {
            rest.subtract(step);
            q |= 1u << bit;
        }
    }
    rest.shiftLeft(1);
    const int half = compare(rest, unit);
    if (half > 0 || (half == 0 && (above || (q & 1)))) ++q;
    if (q == 1u << 24) {
        q = 1u << 23;
        ++twos;
    }
    if (twos > 104) return std::numeric_limits<float>::infinity();
    const std::uint32_t bits = q >= 1u << 23 ? (static_cast<std::uint32_t>(twos + 150) << 23) | (q & 0x7fffff) : q;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

std::string general(float value, int significant) {
    std::string text;
    if (special(value, text)) return text;
    Decimal number = exactly(std::fabs(value));
    if (number.digits == "0") return text + "0";
    const int precision = significant < 1 ? 1 : significant;
    roundAt(number, static_cast<int>(number.digits.size()) - 1 + number.exponent - precision + 1);
    // "%g" drops the fraction's trailing zeros.
    const std::size_t last = number.digits.find_last_not_of('0');
    number.exponent += static_cast<int>(number.digits.size() - last - 1);
    number.digits.resize(last + 1);
    const int lead = static_cast<int>(number.digits.size()) - 1 + number.exponent;
    if (lead >= -4 && lead < precision) return text + plain(number, number.exponent < 0 ? -number.exponent : 0);
    text += number.digits.substr(0, 1);
    if (number.digits.size() > 1) text.append(".").append(number.digits, 1);
    const int power = lead < 0 ? -lead : lead;
    text += lead < 0 ? "e-" : "e+";
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

std::string fixed(float value, int decimals) {
    std::string text;
    if (special(value, text)) return text;
    Decimal number = exactly(std::fabs(value));
    const int places = decimals < 0 ? 0 : decimals;
    roundAt(number, -places);
    return text + plain(number, places);
}

Reading read(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::string digits;
    long long exponent = 0;
    bool above = false, any = false;
    const auto take = [&](char c, bool fraction) {
        any = true;
        if (digits.empty() && c == '0') {
            if (fraction) --exponent;
        } else if (digits.size() < keptDigits) {
            digits += c;
            if (fraction) --exponent;
        } else {
            above = above || c != '0';
            if (!fraction) ++exponent;
        }
    };
    for (; at < text.size() && digit(text[at]); ++at) take(text[at], false);
    if (at < text.size() && text[at] == '.') {
        const std::size_t point = at++;
        for (; at < text.size() && digit(text[at]); ++at) take(text[at], true);
        if (!any) at = point;
    }
    if (!any) return {};
    // An exponent counts only with a digit: "1e" reads as 1, its "e" left unread.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t end = at + 1;
        const bool below = end < text.size() && text[end] == '-';
        if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
        if (end < text.size() && digit(text[end])) {
            // Counted up to far more than the digits of any text can move the point the other
            // way ("1" and a million zeros, then "e-1000000", is 1), and no further, so the sum
            // stays within a long long.
            constexpr long long powerCap = 100'000'000'000'000'000LL;
            long long power = 0;
            for (; end < text.size() && digit(text[end]); ++end)
                if (power < powerCap) power = power * 10 + (text[end] - '0');
            exponent += below ? -power : power;
            at = end;
        }
    }
    const float magnitude = nearest(digits, exponent, above);
    return {negative ? -magnitude : magnitude, at};
}

}  // namespace DecimalText
