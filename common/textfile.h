#pragma once
// Reading the suite's text files (descriptions, questions, answer keys,
// explanations). They were written on Japanese Windows, so most are in the
// Windows-Japanese code page with CR LF; files edited elsewhere may be UTF-8
// with LF. Both read the same.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace common {

enum class TextEncoding { Utf8, Windows31J };

// UTF-8 when the bytes are strict UTF-8 (what Qt's strict decoder accepts: no
// overlong forms, no encoded surrogates, no truncated sequences), otherwise
// the Windows-Japanese code page (windows-31j). A Windows-Japanese file is
// told apart at its first Japanese character, without decoding the rest.
TextEncoding detectEncoding(const QByteArray &bytes);

// The bytes in the given encoding; one leading UTF-8 BOM is dropped (a second
// one stays, as the character U+FEFF), and bytes the Windows code page
// cannot map become U+FFFD.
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
