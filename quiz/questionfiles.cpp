#include "questionfiles.h"

#include "common/bytenames.h"
#include "common/textfile.h"

#include <QFile>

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

} // namespace

// The folders' and files' Japanese names may be stored in UTF-8 or in
// Windows-31J bytes (common/bytenames.h).
QString dataFolder(const QString &appFolder)
{
    return common::entryPath(appFolder, QStringLiteral("Quendriloその２"));
}

QString keyFilePath(const QString &appFolder)
{
    return dataFolder(appFolder) + QStringLiteral("/Quendrilo-xxx.txt");
}

QString questionFilePath(const QString &appFolder, int levelBase)
{
    return dataFolder(appFolder) + QStringLiteral("/Quendrilo-%1.txt").arg(levelBase);
}

QString explanationFilePath(const QString &appFolder)
{
    return common::entryPath(dataFolder(appFolder), QStringLiteral("Quendriloについて.txt"));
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
    // Every line is counted, but only question k's lines are decoded: in
    // both encodings the files come in, CR and LF bytes are line ends and
    // nothing else. Lines end at CR, CR LF or LF, as everywhere in the suite.
    const qsizetype firstLine = qsizetype(kLinesPerQuestion) * k - 3;
    const qsizetype lastLine = qsizetype(kLinesPerQuestion) * k;
    qsizetype lines = 0;
    qsizetype sliceBegin = firstLine <= 1 ? 0 : -1;
    qsizetype sliceEnd = -1;
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        ++lines;
        if (lines == firstLine - 1)
            sliceBegin = i + 1;
        if (lines == lastLine)
            sliceEnd = i + 1;
    }
    const bool unterminatedLast = size > 0 && data[size - 1] != '\r' && data[size - 1] != '\n';
    if (unterminatedLast)
        ++lines;
    if (lines > kMaxQuestionLines)
        return std::nullopt;
    if (sliceBegin < 0 || sliceBegin >= size || firstLine < 1)
        return QStringList();
    if (sliceEnd < 0)
        sliceEnd = size;
    const QByteArray slice = bytes.mid(sliceBegin, sliceEnd - sliceBegin);

    // The file's encoding is decided on the whole file, as for every text
    // file of the suite.
    return common::splitLines(common::decodeText(slice, common::detectEncoding(bytes)));
}

bool questionInLevel(const AnswerKeys &keys, int level, int questionNo)
{
    return questionNo >= 100 * level + 1 && questionNo < keys.levelEnd[level];
}

} // namespace quendrilo
