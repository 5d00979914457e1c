// SPDX-License-Identifier: MIT
// The elementary functions in 128-bit fixed point: QI.F below is a TUInt128 holding
// value * 2^F with I integer bits. Products truncate; every error bound in extmath.h counts
// those truncations. The tables come from 140-digit evaluations (bc -l).
#include "engine/extmath.h"

#include "engine/uint128.h"

namespace {

// Each public function filters NaN, infinity and zero first, then reduces its argument to a table
// index and a small rest, evaluates a short series on the rest in unsigned 128-bit fixed point,
// and recombines the two. Signs travel apart from the magnitudes as booleans, since the
// fixed-point values cannot be negative. Except for the square root and exact powers of two, which
// pack their own bits, finite results leave through ToExtended, the one place where they are
// rounded. The tables and coefficients are constants, so the functions share no mutable state and
// may be called in any order.
constexpr std::uint64_t TopBit = std::uint64_t { 1 } << 63;
constexpr TUInt128 One127 { TopBit, 0 }; // 1 in Q1.127

constexpr TUInt128 Ln2 = { 0x58B90BFBE8E7BCD5ULL, 0xE4F1D9CC01F97B57ULL }; // ln 2, Q1.127
constexpr TUInt128 Log2E = { 0x5C551D94AE0BF85DULL, 0xDF43FF68348E9F44ULL }; // 1 / ln 2, Q2.126
constexpr TUInt128 HalfPi = { 0xC90FDAA22168C234ULL, 0xC4C6628B80DC1CD1ULL }; // pi / 2, Q1.127
// 2 / pi to 320 bits, most significant word first.
constexpr std::uint64_t TwoOverPi[5] = { 0xA2F9836E4E441529ULL, 0xFC2757D1F534DDC0ULL, 0xDB6295993C439041ULL,
    0xFE5163ABDEBBC561ULL, 0xB7246E3A424DD2E0ULL };
// -ln(LogReciprocal(i) / 2^20), Q1.127
constexpr TUInt128 LogOfReciprocal[64] = {
    { 0x0000000000000000ULL, 0x0000000000000000ULL },
    { 0x01FC02EB0FFA623AULL, 0xAAD5170B35DEFAB7ULL },
    { 0x03F05321CF067009ULL, 0x9F1A2D23A43BFA81ULL },
    { 0x05DD14DD8CB92311ULL, 0x89C5532D6360A60EULL },
    { 0x07C284300498A995ULL, 0xB487D1B10E88781DULL },
    { 0x09A0E52B0E14CC47ULL, 0xC90E74BF96B4DDCBULL },
    { 0x0B78610572F9B5CBULL, 0x059D01278CFD6666ULL },
    { 0x0D49301D2594F1B1ULL, 0x17BE78959216AFDBULL },
    { 0x0F137FB7158972F4ULL, 0x9FEEAC9BA9ECE88DULL },
    { 0x10D779FCD0A29966ULL, 0x1DF17D74E2977D3EULL },
    { 0x12954EB82007334BULL, 0x9F81C8E3CE3E68CDULL },
    { 0x144D2A0CCB7F0267ULL, 0xD061FBAA4EE8A731ULL },
    { 0x15FF2A70A7B7D3C7ULL, 0x53E2142720C287CFULL },
    { 0x17AB860210E2091BULL, 0xBF6B2E0C0604FCAEULL },
    { 0x1952515CF4AC4472ULL, 0x21EB591541F2A526ULL },
    { 0x1AF3C24E80F0F2D7ULL, 0x050AD6A476CE6001ULL },
    { 0x1C8FF5C79A9E21ACULL, 0x1B2D7468550E9139ULL },
    { 0x1E27024E2B0D29E9ULL, 0x370CAFF06D3C8DF4ULL },
    { 0x1FB9162D5E433A8DULL, 0x46166C6AD6D21181ULL },
    { 0x214644E4E7398ABEULL, 0x4D75449A7C160653ULL },
    { 0x22CEAF5757B01C02ULL, 0x043AA3ACB38E6C1BULL },
    { 0x245279D79F594F3FULL, 0x1D14CD699D7444A4ULL },
    { 0x25D1C175C24A6138ULL, 0x043CE1B4BAD4579BULL },
    { 0x274C908AD2CDD78BULL, 0x9340679EE321CBD8ULL },
    { 0x28C3148438C684F9ULL, 0xF2F6700878E37E92ULL },
    { 0x2A3551EE5C439E0FULL, 0x9D6A4D1EFC4196F3ULL },
    { 0x2BA370BEB087249AULL, 0xA2B731E404B0CEBFULL },
    { 0x2D0D855D369FA181ULL, 0xD2A28D6F43BFD9EFULL },
    { 0x2E73A66D77FA4D35ULL, 0x4D6E3CED196D0E80ULL },
    { 0x2FD5ECD7056CAAC9ULL, 0x27C87B6D4F44F32BULL },
    { 0x31345C4D82F84564ULL, 0xD5CC15207DD2FBC5ULL },
    { 0x328F1D7842A1856EULL, 0x21553BFA26857F0FULL },
    { 0x33E643D97F4097E5ULL, 0x17C599892B4220E1ULL },
    { 0x3539D8B53410D31AULL, 0x90753FB3BFDC132CULL },
    { 0x3689E6B79962D516ULL, 0x912B7A041C5EBD8FULL },
    { 0x37D692BB4E7F37EBULL, 0xD96542CA40B59BF0ULL },
    { 0x391FEB0F35488357ULL, 0xD230411A1F5C33B0ULL },
    { 0x3A65F2DC023E2EBEULL, 0x559BE9F2B4A5CED3ULL },
    { 0x3BA8C7C9841F5174ULL, 0x3948A3D25AA37BE6ULL },
    { 0x3CE87CA3AD5113C4ULL, 0x301BAB303F9DE722ULL },
    { 0x3E2518BF5E31D965ULL, 0x99076C46398A7B4BULL },
    { 0x3F5EA47EF285A1A8ULL, 0xE4553AFA66A0C65EULL },
    { 0x409543D697718B18ULL, 0xD7958633814FF1E9ULL },
    { 0x41C8F4B073939138ULL, 0xCF7390E928374A38ULL },
    { 0x42F9C31094F24AD7ULL, 0x2F89C042487356C8ULL },
    { 0x4427C9B8B548EBF7ULL, 0x00CD1AD2B0EF69FDULL },
    { 0x4553098BD378B6A5ULL, 0x3F53EC390FA6EE3CULL },
    { 0x467B91F19F747F2DULL, 0xCEE839032BB91414ULL },
    { 0x47A17379C16740F2ULL, 0x7C11909A34E3A46FULL },
    { 0x48C4BFDEFB094A0BULL, 0x3FAF730C9E6F16DBULL },
    { 0x49E56D8A2737FBA7ULL, 0x689809E5A7701FC7ULL },
    { 0x4B039E3512946EE1ULL, 0x73465BE01926B0CBULL },
    { 0x4C1F584D3C57387EULL, 0x5CC28B09BB4FE626ULL },
    { 0x4D389456744ED04DULL, 0x00C143BEC091113FULL },
    { 0x4E4F774D5938669EULL, 0x110A22DB703B623DULL },
    { 0x4F63FB49C62A8E80ULL, 0x97FD9719336455E2ULL },
    { 0x507638A119FBB98FULL, 0xC99DC93E2A36799BULL },
    { 0x51862AA8718E2DF3ULL, 0xBE458C545683B1EBULL },
    { 0x5293DC36C1167C07ULL, 0xDE0D248B12A93DE8ULL },
    { 0x539F58E6DDA52670ULL, 0xAB8A1ADD6D30FEF0ULL },
    { 0x54A8AD196F4EEBB7ULL, 0xACA2D50EEAAEB26DULL },
    { 0x55AFE5F6CFD04904ULL, 0x6E11078ACFF781D1ULL },
    { 0x56B4F1F0D76543DAULL, 0x2DE6E8F5B2CEAF5CULL },
    { 0x57B7FEC490E6D9BAULL, 0x9F66C54E7762687FULL },
};
// 2^(j / 32), Q2.126
constexpr TUInt128 Exp2Table[32] = {
    { 0x4000000000000000ULL, 0x0000000000000000ULL },
    { 0x4166C34C5615D0EBULL, 0x9F1523ADA32905FFULL },
    { 0x42D561B3E6243D8AULL, 0x62E4ADC610AA60D9ULL },
    { 0x444C0740496D4293ULL, 0xAEFC6BB64C633AB1ULL },
    { 0x45CAE0F1F545EB73ULL, 0x7DF23143AC529E48ULL },
    { 0x47521CC5A2E6A9E0ULL, 0x16E00A2643C1EA62ULL },
    { 0x48E1E9B9D588E19BULL, 0x07EB6C70572D64ECULL },
    { 0x4A7A77D47F7B84B0ULL, 0x97457D6892A8EF2AULL },
    { 0x4C1BF828C6DC54B7ULL, 0xA356918C17217B7BULL },
    { 0x4DC69CDCEAA72A9CULL, 0x51540BD151E61F8FULL },
    { 0x4F7A993048D088D6ULL, 0xD0488F84F5DCFEE8ULL },
    { 0x513821818624B40CULL, 0x4DBD0277C067EF53ULL },
    { 0x52FF6B54D8A89C75ULL, 0x0E5EBFB10B88380DULL },
    { 0x54D0AD5A753E077CULL, 0x2A0F12761A98FD39ULL },
    { 0x56AC1F752150A563ULL, 0x24C054647ACD1762ULL },
    { 0x5891FAC0E95612C7ULL, 0xC3E81BF4B690AEC7ULL },
    { 0x5A827999FCEF3242ULL, 0x2CBEC4D9BAA55F4FULL },
    { 0x5C7DD7A3B17DCF74ULL, 0x8DC3CBBC2B35B2D0ULL },
    { 0x5E8451CFAC061B5FULL, 0x54408FDB3687D7BDULL },
    { 0x6096266533384A2BULL, 0x3E22BEACD28043DAULL },
    { 0x62B39508AA836D6EULL, 0x9F156864B26ECF9BULL },
    { 0x64DCDEC3371793D1ULL, 0x4070FC950288B4BFULL },
    { 0x6712460A8FC24071ULL, 0xF11AC1C7CAF96376ULL },
    { 0x69540EC8F895722DULL, 0x0912472BE1EF2014ULL },
    { 0x6BA27E656B4EB57AULL, 0x1CD345DCC8169FEFULL },
    { 0x6DFDDBCBED791BAAULL, 0x9EC206AD4F14D532ULL },
    { 0x70666F76154A7088ULL, 0x832C4A8246E999E5ULL },
    { 0x72DC8373BE41A454ULL, 0x0F2F47A5276DD876ULL },
    { 0x75606373EE921C97ULL, 0x6816BAD9B8372A7DULL },
    { 0x77F25CCDEE6D7AE5ULL, 0xA32B0E7B4A46DC89ULL },
    { 0x7A92BE8A92436616ULL, 0x3DCE863D76CC07E1ULL },
    { 0x7D41D96DB915019DULL, 0x3E12DD8A18AEBFE6ULL },
};
// arctan(j / 16), Q1.127
constexpr TUInt128 AtanTable[17] = {
    { 0x0000000000000000ULL, 0x0000000000000000ULL },
    { 0x07FD56EDCB3F7A71ULL, 0xB6593C96E071706AULL },
    { 0x0FEADD4D5617B6E3ULL, 0x2C897989F3E888EFULL },
    { 0x17B97B4BCE5B0226ULL, 0x8F6169F103938E90ULL },
    { 0x1F5B75F92C80DD62ULL, 0xADB8F3DEBEF442FCULL },
    { 0x26C4EE6E0FD7979AULL, 0x716AED26349EBCCAULL },
    { 0x2DEC3283C9BDE11CULL, 0xE2A8C848B73F9120ULL },
    { 0x34C9DD879847F96DULL, 0x909F257A40079C4DULL },
    { 0x3B58CE0AC3769ED1ULL, 0x5BF9117B2F0EA340ULL },
    { 0x4195FA536CC33F15ULL, 0x25B504E5B0D28AE0ULL },
    { 0x47802EAF7BFACFCDULL, 0xAE41AF0B32E21BA3ULL },
    { 0x4D17C07338DEED10ULL, 0x21137C711027F9DEULL },
    { 0x525E3E8C9A7B8492ULL, 0x0CD43F9522BED64FULL },
    { 0x5756261C5A6C6040ULL, 0x0A392F179F290385ULL },
    { 0x5C029F15E118CF39ULL, 0xE596D2A90852221EULL },
    { 0x606742DC56293320ULL, 0x44EEB16237497D12ULL },
    { 0x6487ED5110B4611AULL, 0x62633145C06E0E68ULL },
};
// sin(j / 16), Q1.127
constexpr TUInt128 SinTable[13] = {
    { 0x0000000000000000ULL, 0x0000000000000000ULL },
    { 0x07FEAABBBB53B6ADULL, 0x2E92CD97B496A565ULL },
    { 0x0FF5577743771AE5ULL, 0x034D43390FC4FC2DULL },
    { 0x17DC102FBAF2B515ULL, 0xAB50E23C97C2B12CULL },
    { 0x1FAAEED4F31576BAULL, 0x89DEBDC7351E8B1AULL },
    { 0x275A252ED3A7B001ULL, 0x03D550487839A714ULL },
    { 0x2EE204AAEC8427A4ULL, 0x54A33AD124C6F2ECULL },
    { 0x363B060A642C2D28ULL, 0xEDE9A33057362956ULL },
    { 0x3D5DD0E8960BDFD0ULL, 0xEC9786C9FB06F6CCULL },
    { 0x44434312DA70EDD9ULL, 0x1899880998112939ULL },
    { 0x4AE477AA21087605ULL, 0xC8E24DE95504F428ULL },
    { 0x513ACE073CE1AAC1ULL, 0x293E195AAFAA02E0ULL },
    { 0x573FF05AFE3C3596ULL, 0xCB370EB578A05244ULL },
};
// cos(j / 16), Q1.127
constexpr TUInt128 CosTable[13] = {
    { 0x7FFFFFFFFFFFFFFFULL, 0xFFFFFFFFFFFFFFFFULL },
    { 0x7FC0055527D34D32ULL, 0x8387B99426F10ADCULL },
    { 0x7F005549F56F4DB6ULL, 0x8F35094EFB78C672ULL },
    { 0x7DC1AF7E7B386E96ULL, 0x737F3C9234BF7509ULL },
    { 0x7C05527DF7BA85D3ULL, 0xC1E99E5CAFCA7C52ULL },
    { 0x79CCFA8064F4FE9BULL, 0xD74CAB931ED5C43BULL },
    { 0x771ADFAE65644829ULL, 0x66C8EEDB9A69D23FULL },
    { 0x73F1B3E94AB67D8BULL, 0x5B5508F2A0CE6802ULL },
    { 0x7054A0196DF53E76ULL, 0xDEEECED17D7D6CC2ULL },
    { 0x6C4741058A93188EULL, 0xEAB0F7DE060D4D29ULL },
    { 0x67CDA3B644BE12E2ULL, 0xDFF3A86E9F984757ULL },
    { 0x62EC416977240186ULL, 0x3E03E9474C0F1A40ULL },
    { 0x5DA7FB1954847B9FULL, 0x60A8C1CE5CECC9DAULL },
};

// ln 2 rounded to 64 bits (Q1.127), and its ratio to ln 2 (Q1.127).
constexpr TUInt128 Ln2Rounded64 { 0x58B90BFBE8E7BCD6ULL, 0 };
// Slightly above 1, because the 64-bit ln 2 was rounded up. ExtLog multiplies ln m by it, so that
// this part carries the same scale as e times Ln2Rounded64.
constexpr TUInt128 Ln2Rounded64OverLn2 { 0x8000000000000000ULL, 0x27085236BDD22DFBULL };

// 2^20 / (1 + i/64) rounded up: m * LogReciprocal(i) lies in [1, 1 + 2^-6) for m in
// [1 + i/64, 1 + (i+1)/64).
constexpr std::uint64_t LogReciprocal(int i)
{
    // 2^20 / (1 + i/64) equals 2^26 / (64 + i). For i = 1 that is 67108864 / 65, remainder 4, so
    // 1032444 is raised to 1032445. Rounding down instead could make m * c fall below 1, and the
    // unsigned t in ExtLog would wrap.
    const std::uint64_t n = std::uint64_t { 1 } << 26;
    const std::uint64_t d = 64 + static_cast<std::uint64_t>(i);
    return n / d + (n % d != 0);
}

// Long division by one word, truncated. The first step's remainder is below d, so the second
// quotient fits in 64 bits; d must not be 0.
constexpr TUInt128 DivideSmall(TUInt128 a, std::uint64_t d)
{
    std::uint64_t r = 0;
    const std::uint64_t hi = a.Hi / d;
    const std::uint64_t lo = Divide({ a.Hi % d, a.Lo }, d, r);
    return { hi, lo };
}

// Keeps only the low 128 bits of the product, so the caller must choose a format with enough
// integer bits for a * k.
constexpr TUInt128 MultiplySmall(TUInt128 a, std::uint64_t k)
{
    const TUInt128 lo = Multiply(a.Lo, k);
    return { lo.Hi + a.Hi * k, lo.Lo };
}

// Q1.127 times Q1.127, both below 2.
constexpr TUInt128 FixMul(TUInt128 a, TUInt128 b)
{
    // The full product has 2 integer and 254 fraction bits; its upper half is Q2.126, and the
    // shift brings it back to Q1.127. The product itself must be below 2, or its top bit is
    // shifted out.
    return ShiftLeft(MultiplyHigh(a, b), 1);
}

// a / b * 2^128 for a < b, by restoring division.
constexpr TUInt128 FixDiv(TUInt128 a, TUInt128 b)
{
    // One quotient bit per pass, highest first. The invariant r < b holds before each shift, which
    // is why a < b is required at the start.
    TUInt128 q {}, r = a;
    for (int i = 0; i < 128; ++i) {
        // The bit that the shift pushes out stands for 2^128, which exceeds any b. The subtraction
        // is then due whatever Less says, and its wraparound yields the right remainder.
        const bool carry = r.Hi >> 63;
        r = ShiftLeft(r, 1);
        q = ShiftLeft(q, 1);
        if (carry || !Less(r, b)) {
            r = Sub(r, b);
            q.Lo |= 1;
        }
    }
    return q;
}

// The sizes follow from the series: arctangent reads Inverse up to 31 and the logarithm up to 20,
// while sine reads InverseFactorial up to 21. Lengthening a series means growing these arrays too.
// Inverse[0] stays zero and is not read.
struct TCoefficients {
    TUInt128 Inverse[34] {}; // 1/k
    TUInt128 InverseFactorial[22] {}; // 1/k!
};

// Evaluated at compile time. Each factorial entry is the previous one divided by k, so an earlier
// truncation error shrinks at each step instead of building up.
constexpr TCoefficients Coefficients = [] {
    TCoefficients c;
    for (int k = 1; k < 34; ++k)
        c.Inverse[k] = DivideSmall(One127, static_cast<std::uint64_t>(k));
    c.InverseFactorial[0] = One127;
    for (int k = 1; k < 22; ++k)
        c.InverseFactorial[k] = DivideSmall(c.InverseFactorial[k - 1], static_cast<std::uint64_t>(k));
    return c;
}();

// Sum of (-1)^k c(k) u^k for k < n, by Horner's rule; every partial sum stays positive for
// the series here, whose terms fall. The terms from u^half on weigh less than 2^-36 for
// the series here, so their sum is formed in one word (Q1.63): its error of a few 2^-63
// comes out below 2^-98.
template <typename Coefficient> constexpr TUInt128 Alternating(Coefficient c, int n, int half, TUInt128 u)
{
    // Starts from the last coefficient and works down to u^half. With n = 11 and half = 5 the word
    // loop covers k = 9 to 5 and the two-word loop k = 4 to 0.
    std::uint64_t tail = c(n - 1).Hi;
    for (int k = n - 2; k >= half; --k)
        tail = c(k).Hi - (Multiply(u.Hi, tail).Hi << 1);
    // The one-word sum becomes the upper word of a Q1.127 value, with zeros below it. Its missing
    // low bits matter little because they are still to be multiplied by u^half.
    TUInt128 acc { tail, 0 };
    for (int k = half - 1; k >= 0; --k)
        acc = Sub(c(k), FixMul(u, acc));
    return acc;
}

// The series is for d < 1/16, so u < 2^-8; a larger u would break the error bounds. Leaving out
// the factor d lets TimesFactor apply a tiny x at its full precision.
TUInt128 SineSeries(TUInt128 u) // sin(d) / d for u = d^2
{
    return Alternating([](int k) { return Coefficients.InverseFactorial[2 * k + 1]; }, 11, 5, u);
}
// cos(d) for u = d^2, with the same range of u as SineSeries. For u = 0 it returns exactly 1.
TUInt128 CosineSeries(TUInt128 u)
{
    return Alternating([](int k) { return Coefficients.InverseFactorial[2 * k]; }, 11, 5, u);
}
// Here too t is below 1/16. The coefficients 1/(2k+1) fall much more slowly than factorials, hence
// 16 terms instead of 11.
TUInt128 ArctanSeries(TUInt128 u) // arctan(t) / t for u = t^2
{
    return Alternating([](int k) { return Coefficients.Inverse[2 * k + 1]; }, 16, 5, u);
}

// value * 2^-fractionBits, rounded once; the value stands for an irrational number, so
// it is never taken for an exact midpoint.
TExtended ToExtended(TUInt128 value, int fractionBits, bool negative)
{
    // Zero has no leading bit to normalise, so it is returned here with the requested sign.
    if (IsZero(value))
        return negative ? -TExtended {} : TExtended {};
    // After the shift the top bit is set, as PackExtended requires. That bit had the weight 2^(127
    // - zeros - fractionBits), which becomes the exponent: 0.5 in Q1.127 has one leading zero and
    // gives 127 - 1 - 127 = -1.
    const int zeros = LeadingZeros(value);
    value = ShiftLeft(value, zeros);
    // The sticky flag is fixed at true, so a set round bit always rounds up and the ties-to-even
    // case does not arise.
    return PackExtended(negative, 127 - zeros - fractionBits, value.Hi, value.Lo >> 63, true);
}

// |x| * 2^fractionBits, truncated; the caller keeps it below 2^128.
TUInt128 ToFixed(TExtended x, int fractionBits)
{
    // The value is Significand * 2^(Exponent - 63), so this is the shift that scales it by
    // 2^fractionBits. For 0.5 and 127 bits it is -1 - 63 + 127 = 63, which moves 2^63 to 2^126.
    const int shift = x.Exponent() - 63 + fractionBits;
    const TUInt128 s { 0, x.Significand };
    if (shift >= 0)
        return ShiftLeft(s, shift);
    // A shift of 128 or more would leave nothing of the significand, so zero is returned without
    // calling ShiftRight with such a count.
    return -shift >= 128 ? TUInt128 {} : ShiftRight(s, -shift);
}

// |x| * a for a Q1.127 factor near 1, keeping the relative precision of a small x.
TExtended TimesFactor(TExtended x, TUInt128 a, bool negative)
{
    // The significand fills the upper word, so all its 64 bits take part however small x is. The
    // upper half of the product is Significand * a * 2^63, with a taken as a real number, and
    // hence has 126 - Exponent fraction bits.
    return ToExtended(MultiplyHigh({ x.Significand, 0 }, a), 126 - x.Exponent(), negative);
}

// 2^(k + f) for f in [0, 1), Q1.127.
TExtended Exp2Parts(std::int64_t k, TUInt128 f)
{
    // These bounds lie a little outside the format's exponent range. They keep the narrowing of k
    // to int harmless, while PackExtended decides the exact overflow and underflow limits for the
    // values between them.
    if (k > 16400)
        return ExtendedInfinity;
    if (k < -16500)
        return {};
    // A whole exponent gives an exact power of two, packed with no dropped bits.
    if (IsZero(f))
        return PackExtended(false, static_cast<int>(k), TopBit, false, false);
    // f is below 1, so bit 63 of its upper word is clear and the next five bits are j. For f = 0.5
    // the upper word is 2^62, j is 16 and g is 0, and the table alone supplies 2^(16/32).
    const int j = static_cast<int>((f.Hi >> 58) & 31);
    const TUInt128 g { f.Hi & ((std::uint64_t { 1 } << 58) - 1), f.Lo };
    const TUInt128 w = FixMul(g, Ln2);
    // The terms from w^7 on weigh less than 2^-38 and are summed in one word, as above
    // (error below 2^-100).
    std::uint64_t tail = Coefficients.InverseFactorial[16].Hi;
    // The terms of e^w are all positive, so this Horner loop adds where Alternating subtracts.
    for (int i = 15; i >= 7; --i)
        tail = Coefficients.InverseFactorial[i].Hi + (Multiply(w.Hi, tail).Hi << 1);
    TUInt128 e { tail, 0 };
    for (int i = 6; i >= 0; --i)
        e = Add(Coefficients.InverseFactorial[i], FixMul(w, e));
    // Q2.126 times Q1.127 leaves 125 fraction bits in the upper half. Subtracting k from that
    // count multiplies the result by 2^k without touching its bits.
    return ToExtended(MultiplyHigh(Exp2Table[j], e), 125 - static_cast<int>(k), false);
}

// 2^(+-(whole + fraction)) with the fraction in Q0.128.
TExtended Exp2Signed(bool negative, std::int64_t whole, TUInt128 fraction)
{
    // Halving turns Q0.128 into the Q1.127 that Exp2Parts expects.
    if (!negative)
        return Exp2Parts(whole, ShiftRight(fraction, 1));
    // Handled apart because 1 - 0 would wrap to 0 in Q0.128, and the line below would then return
    // half the true value.
    if (IsZero(fraction))
        return Exp2Parts(-whole, {});
    // Exp2Parts needs a fraction in [0, 1), so -(whole + fraction) is rewritten as (-whole - 1) +
    // (1 - fraction). For -2.25 this gives k = -3 and f = 0.75. Subtracting from zero forms 1 -
    // fraction modulo 2^128.
    return Exp2Parts(-whole - 1, ShiftRight(Sub(TUInt128 {}, fraction), 1));
}

// sin or cos of x, finite and nonzero, |x| < 2^63.
TExtended SineCosine(TExtended x, bool cosine)
{
    const bool negative = x.IsNegative();
    const int e = x.Exponent();
    // |x| is below 1/16 here, so the series needs no table. The sine goes through TimesFactor,
    // since the fixed-point r loses the low bits of a very small x.
    if (e < -4) {
        const TUInt128 r = ToFixed(x, 127);
        const TUInt128 u = FixMul(r, r);
        return cosine ? ToExtended(CosineSeries(u), 127, false) : TimesFactor(x, SineSeries(u), negative);
    }
    TUInt128 r;
    int quadrant = 0;
    bool rNegative = false;
    // With exponent -1, a significand of 3 * 2^62 stands for 0.75, just below pi/4. Such an r
    // already lies in the range that the reduction would produce.
    if (e < -1 || (e == -1 && x.Significand < (std::uint64_t { 3 } << 62))) {
        r = ToFixed(x, 127); // below 3/4: no reduction
    } else {
        // q = Significand * 2/pi * 2^320 in six words, most significant first; its bit
        // 383 - e has the weight 1 in x * 2/pi.
        std::uint64_t q[6] {};
        // Schoolbook multiplication from the least significant word up. A 64 by 64 bit product
        // plus a one-word carry still fits in 128 bits, so Add cannot overflow.
        std::uint64_t carry = 0;
        for (int i = 4; i >= 0; --i) {
            const TUInt128 p = Add(Multiply(x.Significand, TwoOverPi[i]), TUInt128 { 0, carry });
            q[i + 1] = p.Lo;
            carry = p.Hi;
        }
        q[0] = carry;
        // The 64 bits of q from bit `low` up.
        const auto bits = [&q](int low) {
            // Words outside q read as zero. This is needed for e = -1, where the units bit is
            // number 384, one past the top of q. The test for shift 0 avoids a shift by 64, which
            // is undefined in C++.
            const int word = 5 - low / 64, shift = low % 64;
            const std::uint64_t lowPart = word >= 0 && word <= 5 ? q[word] : 0;
            const std::uint64_t highPart = word >= 1 && word <= 6 ? q[word - 1] : 0;
            return shift == 0 ? lowPart : (lowPart >> shift) | (highPart << (64 - shift));
        };
        // The two bits from here up are the quadrant modulo 4, and the 128 bits below are the
        // fraction in Q0.128. Higher bits count whole turns and are dropped.
        const int one = 383 - e;
        quadrant = static_cast<int>(bits(one) & 3);
        TUInt128 fraction { bits(one - 64), bits(one - 128) };
        // For x = 3, x * 2/pi is about 1.910: quadrant 1 and fraction 0.910. This becomes quadrant
        // 2 with r negative and the fraction 0.090, so r is about 0.1416. Folding keeps r at or
        // below pi/4.
        if (fraction.Hi & TopBit) { // above 1/2: the next quadrant, less the rest
            fraction = Sub(TUInt128 {}, fraction);
            quadrant = (quadrant + 1) & 3;
            rNegative = true;
        }
        // Q0.128 times Q1.127 has 255 fraction bits, so the upper half is already Q1.127 and needs
        // no shift.
        r = MultiplyHigh(fraction, HalfPi);
    }
    // Bit 59 of the upper word weighs 1/16. As r does not exceed pi/4, about 0.785, j is at most
    // 12, the last index of SinTable and CosTable.
    const int j = static_cast<int>(r.Hi >> 59);
    const TUInt128 d { r.Hi & ((std::uint64_t { 1 } << 59) - 1), r.Lo };
    const TUInt128 u = FixMul(d, d);
    const TUInt128 cosD = CosineSeries(u);
    const TUInt128 sinD = FixMul(d, SineSeries(u));
    TUInt128 sinR = sinD, cosR = cosD;
    // Angle addition: sin(a + d) = sin a cos d + cos a sin d, and cos(a + d) = cos a cos d - sin a
    // sin d, with a = j/16. For j = 0 the angle is d itself, and the extra truncating products are
    // avoided.
    if (j != 0) {
        sinR = Add(FixMul(SinTable[j], cosD), FixMul(CosTable[j], sinD));
        cosR = Sub(FixMul(CosTable[j], cosD), FixMul(SinTable[j], sinD));
    }
    // sin and cos of quadrant * pi/2 + r, r's sign apart.
    const int turn = cosine ? (quadrant + 1) & 3 : quadrant;
    const bool useCos = turn & 1;
    bool resultNegative = turn >= 2;
    // Only the sine is odd in r, so r's sign counts only when sin r is selected. For x = 3 the
    // turn is 2, which gives minus; the negative r flips it back, and sin 3 comes out positive.
    if (!useCos)
        resultNegative = resultNegative != rNegative;
    // The reduction used |x|. The sine is odd, so the sign of x is applied here; the cosine is
    // even and ignores it.
    if (!cosine)
        resultNegative = resultNegative != negative;
    return ToExtended(useCos ? cosR : sinR, 127, resultNegative);
}

} // namespace

TExtended ExtSqrt(TExtended x)
{
    // Minus zero passes this test and is returned unchanged below, while minus infinity gives NaN.
    if (x.IsNaN() || (x.IsNegative() && !x.IsZero()))
        return ExtendedNaN;
    if (x.IsZero() || !x.IsFinite())
        return x;
    // The radicand is scaled so that the exponent left over is even: Significand * 2^64 for odd e,
    // Significand * 2^63 for even e. Either way n is at least 2^126 and below 2^128, so the root
    // has exactly 64 bits with the top one set.
    const int e = x.Exponent();
    const TUInt128 n
        = (e & 1) ? TUInt128 { x.Significand, 0 } : TUInt128 { x.Significand >> 1, x.Significand << 63 };
    // Sets each bit, from the highest down, if the square of the candidate does not exceed n. The
    // result is the floor of the square root.
    std::uint64_t root = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t candidate = root | (std::uint64_t { 1 } << bit);
        if (!Less(n, Multiply(candidate, candidate)))
            root = candidate;
    }
    // No square root lies on a midpoint: above it when the remainder exceeds the root.
    const TUInt128 remainder = Sub(n, Multiply(root, root));
    // For integers, n > root^2 + root is the same as n > (root + 1/2)^2, so comparing the
    // remainder with root gives the round bit. Subtracting e & 1 before halving rounds the
    // exponent down for negative e too: 0.5 has e = -1 and its root 0.707 also has exponent -1.
    return PackExtended(false, (e - (e & 1)) / 2, root, Less(TUInt128 { 0, root }, remainder), true);
}

TExtended ExtLog(TExtended x)
{
    if (x.IsNaN() || (x.IsNegative() && !x.IsZero()))
        return ExtendedNaN;
    if (x.IsZero())
        return -ExtendedInfinity;
    if (!x.IsFinite())
        return x;
    const int e = x.Exponent();
    // The six bits after the integer bit select the table interval of m.
    const int i = static_cast<int>((x.Significand >> 57) & 63);
    // t = m * c - 1, exact: the product has 84 bits, of which 83 are fraction.
    const TUInt128 t = Sub(ShiftLeft(Multiply(x.Significand, LogReciprocal(i)), 44), One127);
    const TUInt128 log1p
        = FixMul(t, Alternating([](int k) { return Coefficients.Inverse[k + 1]; }, 20, 6, t));
    // ln x = ln2 * log2 x, with ln2 taken as its 64-bit rounding, the way the 80-bit
    // format's own logarithm instructions scale their base-2 result.
    const TUInt128 logM = FixMul(Add(LogOfReciprocal[i], log1p), Ln2Rounded64OverLn2);
    // For x in [1, 2) the result may be close to 0, so all 127 fraction bits are kept. For x = 1
    // both parts are zero and the result is +0.
    if (e == 0)
        return ToExtended(logM, 127, false);
    // Just below 1, ln 2 and ln m nearly cancel. Subtracting in Q1.127 keeps 15 more fraction bits
    // than the general path would.
    if (e == -1)
        return ToExtended(Sub(Ln2Rounded64, logM), 127, true);
    // |e| ln 2 and ln m in Q16.112.
    const std::uint64_t k = static_cast<std::uint64_t>(e < 0 ? -e : e);
    // The 16 integer bits hold the largest |e| times ln 2, which is below 11400. The shift by 15
    // is exact because the lower word of Ln2Rounded64 is zero.
    const TUInt128 whole = MultiplySmall(ShiftRight(Ln2Rounded64, 15), k);
    const TUInt128 part = ShiftRight(logM, 15);
    // For negative e the magnitude is |e| ln 2 - ln m, which stays positive because ln m < ln 2.
    // For x = 0.3 = 1.2 * 2^-2 that is 1.386 - 0.182 = 1.204, returned as negative.
    return e > 0 ? ToExtended(Add(whole, part), 112, false) : ToExtended(Sub(whole, part), 112, true);
}

TExtended ExtExp2(TExtended y)
{
    if (y.IsNaN())
        return y;
    if (!y.IsFinite())
        return y.IsNegative() ? TExtended {} : y;
    if (y.IsZero())
        return ExtendedOne;
    const int e = y.Exponent();
    // |y| is at least 32768 here, far outside the format's exponents in both directions.
    if (e >= 15)
        return y.IsNegative() ? TExtended {} : ExtendedInfinity;
    // |y| is below 1, so the whole part is 0 and the significand is placed directly as a Q0.128
    // fraction; for e = -1 its top bit already weighs 1/2. A y too small for 128 bits becomes 0
    // and gives exactly 1.
    if (e < 0)
        return Exp2Signed(
            y.IsNegative(), 0, -e - 1 >= 128 ? TUInt128 {} : ShiftRight({ y.Significand, 0 }, -e - 1));
    // The top e + 1 bits are the whole part, and the next line shifts them out to leave the
    // fraction. For 2.25, e is 1, the top two bits give 2 and the rest stands for 0.25.
    const std::int64_t whole = static_cast<std::int64_t>(y.Significand >> (63 - e));
    return Exp2Signed(y.IsNegative(), whole, { e == 63 ? 0 : y.Significand << (e + 1), 0 });
}

TExtended ExtExp(TExtended x)
{
    if (x.IsNaN())
        return x;
    if (!x.IsFinite())
        return x.IsNegative() ? TExtended {} : x;
    if (x.IsZero())
        return ExtendedOne;
    // |x| of 16384 or more means a power of two beyond 23000, outside the range. The check also
    // keeps ToFixed(x, 114) below 2^128.
    if (x.Exponent() >= 14)
        return x.IsNegative() ? TExtended {} : ExtendedInfinity;
    // |x| / ln 2 in Q16.112: its whole part and its fraction.
    const TUInt128 y = MultiplyHigh(ToFixed(x, 114), Log2E);
    return Exp2Signed(x.IsNegative(), static_cast<std::int64_t>(y.Hi >> 48), ShiftLeft(y, 16));
}

TExtended ExtSin(TExtended x)
{
    // NaN inputs take this path too, so they come back as the default NaN rather than with their
    // own bits.
    if (!x.IsFinite())
        return ExtendedNaN;
    // Returning x itself keeps the sign of a zero.
    if (x.IsZero())
        return x;
    return SineCosine(x, false);
}

TExtended ExtCos(TExtended x)
{
    if (!x.IsFinite())
        return ExtendedNaN;
    if (x.IsZero())
        return ExtendedOne;
    return SineCosine(x, true);
}

TExtended ExtAtan(TExtended x)
{
    if (x.IsNaN() || x.IsZero())
        return x;
    const bool negative = x.IsNegative();
    if (!x.IsFinite())
        return ToExtended(HalfPi, 127, negative);
    const int e = x.Exponent();
    if (e < -4) {
        const TUInt128 y = ToFixed(x, 127);
        return TimesFactor(x, ArctanSeries(FixMul(y, y)), negative);
    }
    // Exactly 1 stays on the direct path: y is then 1, j is 16, and the last entry of AtanTable
    // gives pi/4 with a rest of 0.
    const bool inverted = e > 0 || (e == 0 && x.Significand != TopBit);
    TUInt128 y;
    if (!inverted) {
        y = ToFixed(x, 127);
    } else {
        // 2^190 / Significand in two steps of a word each, then 1/|x| in Q1.127.
        std::uint64_t r = 0;
        // 1/|x| in Q1.127 is 2^(190 - e) / Significand. The first dividend word, 2^62, is below
        // any normalised significand, and so is the remainder carried into the second step, so
        // both quotients fit in a word.
        const std::uint64_t q1 = Divide({ std::uint64_t { 1 } << 62, 0 }, x.Significand, r);
        const std::uint64_t q0 = Divide({ r, 0 }, x.Significand, r);
        // From e = 128 on the reciprocal is below the last fraction bit; y becomes 0 and the
        // result is pi/2 rounded.
        y = e >= 128 ? TUInt128 {} : ShiftRight({ q1, q0 }, e);
    }
    const int j = static_cast<int>(y.Hi >> 59);
    TUInt128 angle;
    if (j == 0) {
        angle = FixMul(y, ArctanSeries(FixMul(y, y)));
    } else {
        // t = (y - j/16) / (1 + y j/16) in [0, 1/16), the quotient formed in Q2.126.
        const TUInt128 numerator = ShiftRight(Sub(y, TUInt128 { static_cast<std::uint64_t>(j) << 59, 0 }), 1);
        // The denominator can reach 2, which Q1.127 cannot hold, hence Q2.126 for both operands.
        // Shifting y right by 5 and multiplying by j gives y * j/16 in that format: one place for
        // the change of format, four for the sixteenth.
        const TUInt128 denominator = Add(
            TUInt128 { TopBit >> 1, 0 }, MultiplySmall(ShiftRight(y, 5), static_cast<std::uint64_t>(j)));
        // FixDiv returns Q0.128, so one shift makes it Q1.127. Its condition a < b holds, as the
        // numerator is below 1/16 and the denominator at least 1.
        const TUInt128 t = ShiftRight(FixDiv(numerator, denominator), 1);
        angle = Add(AtanTable[j], FixMul(t, ArctanSeries(FixMul(t, t))));
    }
    // y was 1/|x|, so the angle is turned into its complement before the sign of x is applied.
    if (inverted)
        angle = Sub(HalfPi, angle);
    return ToExtended(angle, 127, negative);
}
