#include "textfile.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace common {

namespace {

// glibc's iconv knows the Windows variant of Shift_JIS (with the NEC and IBM
// extensions) as CP932; Qt 6.4 has no converter of its own for it.
QByteArray iconvConvert(const QByteArray &in, const char *to, const char *from,
                        const QByteArray &replacementOut, bool inputIsUtf8)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray out;
    out.reserve(in.size() * 2 + 16);
    char buffer[4096];
    char *inPtr = const_cast<char *>(in.constData());
    size_t inLeft = size_t(in.size());
    while (inLeft > 0) {
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, qsizetype(outPtr - buffer));
        if (rc == size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // An invalid, unmappable or truncated sequence: replace it and go
            // on. UTF-8 input skips the whole character, other input a byte.
            out.append(replacementOut);
            ++inPtr;
            --inLeft;
            while (inputIsUtf8 && inLeft > 0 && (static_cast<unsigned char>(*inPtr) & 0xC0) == 0x80) {
                ++inPtr;
                --inLeft;
            }
        }
    }
    iconv_close(cd);
    return out;
}

// UTF-16 may hold half of a surrogate pair alone, which stands for no
// character (and would turn into garbage wherever the text goes on).
void replaceLoneSurrogates(QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

} // namespace

TextEncoding detectEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return TextEncoding::Utf16BE;
    // Strict UTF-8 in one pass: every sequence complete, no overlong forms,
    // no encoded surrogates, nothing beyond U+10FFFF. A Windows-Japanese
    // file fails at its first Japanese character, and a file that is not
    // strict UTF-8 would decode to replacement marks, so it is read in the
    // Windows code page instead.
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte fixes the number of continuation bytes and the range
        // of the first of them.
        int follow = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            if (c == 0xE0)
                low = 0xA0; // below is an overlong form
            else if (c == 0xED)
                high = 0x9F; // above are the surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            if (c == 0xF0)
                low = 0x90; // below is an overlong form
            else if (c == 0xF4)
                high = 0x8F; // above is beyond U+10FFFF
        } else {
            return TextEncoding::Windows31J;
        }
        if (n - i <= follow || p[i + 1] < low || p[i + 1] > high)
            return TextEncoding::Windows31J;
        for (int j = 2; j <= follow; ++j) {
            if ((p[i + j] & 0xC0) != 0x80)
                return TextEncoding::Windows31J;
        }
        i += follow + 1;
    }
    return TextEncoding::Utf8;
}

QString decodeText(const QByteArray &bytes, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows31J) {
        // Only the first byte-order mark is one; a second is text. The
        // decoder is told to keep it, so that exactly one is dropped here.
        const QStringDecoder::Encoding unicode = encoding == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE
            : encoding == TextEncoding::Utf16BE                                   ? QStringDecoder::Utf16BE
                                                                                  : QStringDecoder::Utf8;
        QStringDecoder decoder(unicode, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        if (isUtf16(encoding))
            replaceLoneSurrogates(text);
        return text;
    }
    return QString::fromUtf8(iconvConvert(bytes, "UTF-8", "CP932", QByteArray("\xEF\xBF\xBD"), false));
}

QString decodeText(const QByteArray &bytes)
{
    return decodeText(bytes, detectEncoding(bytes));
}

QByteArray encodeWindows31J(const QString &text)
{
    return iconvConvert(text.toUtf8(), "CP932", "UTF-8", QByteArray("?"), true);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString breakLongLines(const QString &text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / kLongestShownLine + 1);
    qsizetype copied = 0; // of `text`, into `shown`
    qsizetype start = 0;  // of the current piece
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator) {
            start = i + 1;
        } else if (i - start >= kLongestShownLine && !c.isLowSurrogate()) {
            // A low surrogate stays with its high one, one past the length.
            shown.append(QStringView(text).mid(copied, i - copied)).append(QLatin1Char('\n'));
            copied = start = i;
        }
    }
    return copied == 0 ? text : shown.append(QStringView(text).mid(copied));
}

std::optional<QStringList> readTextLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return splitLines(decodeText(file.readAll()));
}

} // namespace common
