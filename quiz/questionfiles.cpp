#include "questionfiles.h"

#include "common/bytenames.h"
#include "common/textfile.h"

#include <QFile>

#include <algorithm>

namespace quendrilo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A field of the key file's first line: blanks around it allowed, nothing
// but decimal digits inside.
std::optional<int> endNumberField(const QString &line, int level)
{
    const QString field = line.mid(3 * (level - 1), 3).trimmed();
    if (field.isEmpty())
        return std::nullopt;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return field.toInt();
}

struct LineSpan
{
    qsizetype lines = 0; // in the whole file
    qsizetype begin = -1; // where question k's first line begins; -1 beyond the file
    qsizetype end = -1;   // after its fourth line's end; -1 to the file's end
};

// Counts the lines of a text of `length` code units and finds question k's
// four lines in it. unitAt(i) is the i-th unit: a byte, or a UTF-16 unit.
template<typename UnitAt>
LineSpan findLines(qsizetype length, int k, UnitAt unitAt)
{
    const qsizetype firstLine = qsizetype(kLinesPerQuestion) * k - 3;
    const qsizetype lastLine = qsizetype(kLinesPerQuestion) * k;
    LineSpan span;
    qsizetype begin = firstLine <= 1 ? 0 : -1;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = unitAt(i);
        if (c != u'\r' && c != u'\n')
            continue;
        if (c == u'\r' && i + 1 < length && unitAt(i + 1) == u'\n')
            ++i;
        ++span.lines;
        if (span.lines == firstLine - 1)
            begin = i + 1;
        if (span.lines == lastLine)
            span.end = i + 1;
    }
    if (length > 0) {
        const char16_t last = unitAt(length - 1);
        if (last != u'\r' && last != u'\n')
            ++span.lines;
    }
    if (begin >= 0 && begin < length && firstLine >= 1)
        span.begin = begin;
    return span;
}

// The byte-order mark of a Unicode encoding (none for Windows-Japanese).
QByteArray byteOrderMark(common::TextEncoding encoding)
{
    switch (encoding) {
    case common::TextEncoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case common::TextEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case common::TextEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case common::TextEncoding::Windows31J:
        break;
    }
    return QByteArray();
}

} // namespace

// The folders' and files' Japanese names may be stored in UTF-8 or in
// Windows-31J bytes (common/bytenames.h).
QString dataFolder(const QString &appFolder)
{
    return common::entryPath(appFolder, QStringLiteral("Quendriloその２"));
}

QString keyFilePath(const QString &appFolder)
{
    return keyFileIn(dataFolder(appFolder));
}

QString questionFilePath(const QString &appFolder, int levelBase)
{
    return questionFileIn(dataFolder(appFolder), levelBase);
}

QString explanationFilePath(const QString &appFolder)
{
    return explanationFileIn(dataFolder(appFolder));
}

QString keyFileIn(const QString &questionFolder)
{
    return questionFolder + QStringLiteral("/Quendrilo-xxx.txt");
}

QString questionFileIn(const QString &questionFolder, int levelBase)
{
    return questionFolder + QStringLiteral("/Quendrilo-%1.txt").arg(levelBase);
}

QString explanationFileIn(const QString &questionFolder)
{
    return common::entryPath(questionFolder, QStringLiteral("Quendriloについて.txt"));
}

QString soundPath(const QString &appFolder, const QString &fileName)
{
    return common::entryPath(common::entryPath(appFolder, QStringLiteral("サウンド")), fileName);
}

QString levelName(int level)
{
    switch (level) {
    case 1:
        return QStringLiteral("初級");
    case 2:
        return QStringLiteral("中級");
    default:
        return QStringLiteral("上級");
    }
}

KeyFileResult parseAnswerKeys(const std::optional<QStringList> &lines)
{
    KeyFileResult result;
    if (!lines) {
        result.error = KeyFileResult::Error::FolderMessage;
        return result;
    }
    for (int i = 0; i < 4 && i < lines->size(); ++i)
        result.keys.keyLines[i] = lines->at(i) + kCrLf;

    const QString &endLine = result.keys.keyLines[0];
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::optional<int> end = endNumberField(endLine, level);
        // An end number must leave its level at least one question and at
        // most 99, or the level's numbers would never wrap or would run into
        // the next level's.
        if (!end || *end < 100 * level + 2 || *end > 100 * level + 100) {
            result.error = KeyFileResult::Error::FolderMessage;
            return result;
        }
        result.keys.levelEnd[level] = *end;
    }

    for (int level = 1; level <= kLevelCount; ++level) {
        const QString &keyLine = result.keys.keyLines[level];
        const int count = result.keys.questionCount(level);
        for (int k = 1; k <= count; ++k) {
            const QChar c = k - 1 < keyLine.size() ? keyLine.at(k - 1) : QChar();
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                result.error = KeyFileResult::Error::MissingKey;
                result.level = level;
                result.questionNo = 100 * level + k;
                return result;
            }
        }
    }
    return result;
}

QString missingKeyMessage(const KeyFileResult &result)
{
    return QStringLiteral("解答ファイル「Quendrilo-xxx.txt」の%1の解答が、問題 %2 から欠けているか、"
                          "数字ではありません。\r\n"
                          "「Quendriloその２」フォルダーの中のファイルを確認してください。")
        .arg(levelName(result.level))
        .arg(result.questionNo);
}

std::optional<QStringList> readQuestionLines(const QString &path, int k)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return questionLines(file.readAll(), k);
}

std::optional<QStringList> questionLines(const QByteArray &bytes, int k)
{
    // Every line is counted, but only question k's lines are decoded. Lines
    // end at CR, CR LF or LF, as everywhere in the suite. In Windows-Japanese
    // and UTF-8 a CR or LF byte is a line end and nothing else; UTF-16 is
    // counted in its two-byte units, whose bytes may be 0x0D or 0x0A in any
    // character (上 is 0A 4E, 」 is 0D 30).
    const common::TextEncoding encoding = common::detectEncoding(bytes);
    const qsizetype size = bytes.size();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    LineSpan span;
    if (!common::isUtf16(encoding)) {
        span = findLines(size, k, [data](qsizetype i) { return char16_t(data[i]); });
    } else {
        // After the byte-order mark; an odd last byte is a character of its
        // own to the decoder (U+FFFD), so it counts as one.
        const qsizetype units = (size - 1) / 2;
        span = findLines(units, k, [&bytes, encoding](qsizetype i) { return common::utf16UnitAt(bytes, 2 + 2 * i, encoding); });
        const auto toBytes = [size](qsizetype unit) { return unit < 0 ? unit : std::min(size, 2 + 2 * unit); };
        span.begin = toBytes(span.begin);
        span.end = toBytes(span.end);
    }
    if (span.lines > kMaxQuestionLines)
        return std::nullopt;
    if (span.begin < 0)
        return QStringList();
    if (span.end < 0)
        span.end = size;

    // The file's encoding is decided on the whole file, as for every text
    // file of the suite. Only the file's first byte-order mark is one: a
    // slice from further on is given one of its own, so that the decoder
    // drops that and keeps a U+FEFF the question's text begins with.
    QByteArray slice = bytes.mid(span.begin, span.end - span.begin);
    if (span.begin > 0)
        slice.prepend(byteOrderMark(encoding));
    return common::splitLines(common::decodeText(slice, encoding));
}

bool questionInLevel(const AnswerKeys &keys, int level, int questionNo)
{
    return questionNo >= 100 * level + 1 && questionNo < keys.levelEnd[level];
}

} // namespace quendrilo
