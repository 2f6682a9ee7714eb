#pragma once
// Run-time behaviours the program's data model relies on and C++ lacks:
// bounded arrays, checked 16-bit arithmetic, banker's rounding, a
// non-negative mod, twips and colour conversions.

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace QvRuntime {

// Error numbers follow the classic run-time numbering so messages read familiar.
enum ErrorNumber : int {
    ErrOverflow = 6,
    ErrSubscript = 9,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrIo = 75,
};

// The one run-time error type: carries a number and a description.
class QvError : public std::runtime_error {
public:
    QvError(int number, const QString &description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(description)
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

[[noreturn]] inline void raiseSubscript()
{
    throw QvError(ErrSubscript, QStringLiteral("Subscript out of range"));
}
[[noreturn]] inline void raiseOverflow()
{
    throw QvError(ErrOverflow, QStringLiteral("Overflow"));
}

// One-dimensional array with declared inclusive bounds (lo To hi).
template <typename T> class QvArray {
public:
    QvArray() = default;
    QvArray(int lo, int hi)
        : m_lo(lo)
        , m_data(static_cast<size_t>(hi - lo + 1))
    {
    }
    QvArray(int lo, int hi, std::initializer_list<T> values)
        : QvArray(lo, hi)
    {
        int i = lo;
        for (const T &v : values)
            (*this)(i++) = v;
    }

    T &operator()(int i)
    {
        check(i);
        return m_data[static_cast<size_t>(i - m_lo)];
    }
    const T &operator()(int i) const
    {
        check(i);
        return m_data[static_cast<size_t>(i - m_lo)];
    }
    T &operator[](int i) { return (*this)(i); }
    const T &operator[](int i) const { return (*this)(i); }

    int lbound() const { return m_lo; }
    int ubound() const { return m_lo + static_cast<int>(m_data.size()) - 1; }
    int size() const { return static_cast<int>(m_data.size()); }
    bool inBounds(int i) const { return i >= m_lo && i <= ubound(); }
    void fill(const T &v) { std::fill(m_data.begin(), m_data.end(), v); }
    // Empties every slot again (texts to "", numbers to 0).
    void clear() { fill(T {}); }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    void check(int i) const
    {
        if (i < m_lo || i > ubound())
            raiseSubscript();
    }
    int m_lo = 0;
    std::vector<T> m_data;
};

// Two-dimensional array with declared inclusive bounds in both dimensions.
template <typename T> class QvArray2 {
public:
    QvArray2() = default;
    QvArray2(int lo1, int hi1, int lo2, int hi2)
        : m_lo1(lo1)
        , m_hi1(hi1)
        , m_lo2(lo2)
        , m_hi2(hi2)
        , m_data(static_cast<size_t>((hi1 - lo1 + 1) * (hi2 - lo2 + 1)))
    {
    }
    T &operator()(int i, int j) { return m_data[index(i, j)]; }
    const T &operator()(int i, int j) const { return m_data[index(i, j)]; }
    int lbound(int dim = 1) const { return dim == 1 ? m_lo1 : m_lo2; }
    int ubound(int dim = 1) const { return dim == 1 ? m_hi1 : m_hi2; }
    void fill(const T &v) { std::fill(m_data.begin(), m_data.end(), v); }
    void clear() { fill(T {}); }

private:
    size_t index(int i, int j) const
    {
        if (i < m_lo1 || i > m_hi1 || j < m_lo2 || j > m_hi2)
            raiseSubscript();
        return static_cast<size_t>((i - m_lo1) * (m_hi2 - m_lo2 + 1) + (j - m_lo2));
    }
    int m_lo1 = 0, m_hi1 = -1, m_lo2 = 0, m_hi2 = -1;
    std::vector<T> m_data;
};

// 16-bit integers: a value outside -32768..32767 is an overflow error.
inline qint16 toInt16(long long v)
{
    if (v < -32768 || v > 32767)
        raiseOverflow();
    return static_cast<qint16>(v);
}
inline qint16 add16(long long a, long long b)
{
    return toInt16(a + b);
}
inline qint16 sub16(long long a, long long b)
{
    return toInt16(a - b);
}
inline qint16 mul16(long long a, long long b)
{
    return toInt16(a * b);
}

// Booleans of the data model: True is -1, False 0.
constexpr qint16 True = -1;
constexpr qint16 False = 0;
inline qint16 fromBool(bool b)
{
    return b ? True : False;
}

// Round to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// A value that is not finite or whose rounding lies outside long long is an
// overflow error.
long long roundHalfEven(double v);
// The same for outside input: false, with nothing rounded, when v is not
// finite or its rounding lies outside lo..hi; else true with the result in out.
bool roundHalfEvenWithin(double v, long long lo, long long hi, long long &out);
// Same, but the result must fit 16 bits.
inline qint16 roundToInt16(double v)
{
    return toInt16(roundHalfEven(v));
}

// The mod of the data model: a remainder that is never negative for a positive divisor.
inline int mod(long long a, int n)
{
    long long r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// Integer division that rounds toward negative infinity (Int(a / n)).
inline long long floorDiv(long long a, long long n)
{
    long long q = a / n;
    if ((a % n != 0) && ((a < 0) != (n < 0)))
        --q;
    return q;
}

// Geometry is kept in twips: 15 twips a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixel));
}
inline int pixelsToTwips(int px)
{
    return px * TwipsPerPixel;
}

// Colours are stored as a number with red in the low byte (&HFF0000 is blue).
using QvColour = quint32;
constexpr QvColour rgbColour(int r, int g, int b)
{
    return static_cast<QvColour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int colourRed(QvColour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int colourGreen(QvColour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colourBlue(QvColour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace QvRuntime
