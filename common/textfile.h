#pragma once
// Reading the suite's text files (descriptions, questions, answer keys,
// explanations). They were written on Japanese Windows, so most are in the
// Windows-Japanese code page with CR LF; files edited elsewhere may be UTF-8
// with LF, and an editor's "Unicode" saves UTF-16 with a byte-order mark.
// All read the same.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace common {

enum class TextEncoding { Utf8, Windows31J, Utf16LE, Utf16BE };

// UTF-16 (little or big endian) when the bytes begin with its byte-order
// mark, which no Windows-Japanese or UTF-8 text can begin with. Otherwise
// UTF-8 when the bytes are strict UTF-8 (what Qt's strict decoder accepts:
// no overlong forms, no encoded surrogates, no truncated sequences), and
// else the Windows-Japanese code page (windows-31j). A Windows-Japanese file
// is told apart at its first Japanese character, without decoding the rest.
TextEncoding detectEncoding(const QByteArray &bytes);

// Whether text in `encoding` stores a character in units of two bytes.
constexpr bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

// The UTF-16 unit at byte `at` of `bytes`, in the byte order of `encoding`
// (one of the two UTF-16 encodings); U+FFFD where fewer than two bytes are
// left, as the decoder reads an odd last byte.
inline char16_t utf16UnitAt(const QByteArray &bytes, qsizetype at, TextEncoding encoding)
{
    if (at < 0 || at + 1 >= bytes.size())
        return u'\uFFFD';
    const auto first = char16_t(uchar(bytes.at(at)));
    const auto second = char16_t(uchar(bytes.at(at + 1)));
    return encoding == TextEncoding::Utf16LE ? char16_t(first | second << 8) : char16_t(first << 8 | second);
}

// The bytes in the given encoding; one leading byte-order mark is dropped (a
// second one stays, as the character U+FEFF), and bytes the encoding cannot
// map (an odd last byte of UTF-16, a lone surrogate) become U+FFFD.
QString decodeText(const QByteArray &bytes, TextEncoding encoding);

// decodeText(bytes, detectEncoding(bytes)).
QString decodeText(const QByteArray &bytes);

// Encodes text in the Windows-Japanese code page; characters it cannot hold
// become "?". Used for the Windows-facing parts of the suite and for tests.
QByteArray encodeWindows31J(const QString &text);

// Splits text into lines that end at CR, CR LF or LF. A final line without
// an ending still counts; an empty text has no lines.
QStringList splitLines(const QString &text);

// The longest line a text box is given.
inline constexpr qsizetype kLongestShownLine = 1024;

// The text as a text box should be given it: a line longer than
// kLongestShownLine characters is broken into pieces of that length (one
// more where a surrogate pair would be split). A box lays out a line without break
// opportunities in time that grows with the square of its length (one line
// of 256 KB took seconds), so every text read from a file is shown through
// this; shorter lines are left as they are.
QString breakLongLines(const QString &text);

// Reads a whole text file as lines; nullopt when it cannot be opened.
std::optional<QStringList> readTextLines(const QString &path);

} // namespace common
