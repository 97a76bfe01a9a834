#include "questionchecker.h"

#include "keyorder.h"
#include "questionfiles.h"

#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quendrilo {

namespace {

using Severity = CheckFinding::Severity;

// An end number leaves its level at most 99 questions (its three digits
// must not reach the next level's hundred).
constexpr int kMaxLevelQuestions = 99;

// The quiz's file names, taken from the paths the quiz builds.
QString keyFileName()
{
    return QFileInfo(keyFilePath(QString())).fileName();
}

QString questionFileName(int level)
{
    return QFileInfo(questionFilePath(QString(), 100 * level)).fileName();
}

QString percentText(int count, int total)
{
    return QStringLiteral("%1 %").arg(qRound(100.0 * count / total));
}

bool shareWithin(int count, int total, double low, double high)
{
    // Compared as fractions, so that 2 of 5 is exactly 40 %.
    return count >= low * total - 1e-9 && count <= high * total + 1e-9;
}

QString questionList(const QList<int> &numbers)
{
    QStringList texts;
    for (const int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

// A key line as the file holds it, without the line end the reader adds.
QString keyText(const QString &keyLine)
{
    return keyLine.endsWith(QStringLiteral("\r\n")) ? keyLine.chopped(2) : keyLine;
}

// ---- Bytes -----------------------------------------------------------------

enum class LineEnd { None, CrLf, Lf, Cr };

QString lineEndName(LineEnd end)
{
    switch (end) {
    case LineEnd::CrLf:
        return QStringLiteral("CR LF");
    case LineEnd::Lf:
        return QStringLiteral("LF");
    case LineEnd::Cr:
        return QStringLiteral("CR");
    case LineEnd::None:
        break;
    }
    return QString();
}

struct RawLine
{
    QByteArray bytes;
    LineEnd end = LineEnd::None;
};

struct FileLines
{
    common::TextEncoding encoding = common::TextEncoding::Utf8;
    QList<RawLine> lines;
};

// A file's lines as stored, cut where every reader of the suite cuts them
// (CR, CR LF or LF); a last line without an end still counts. UTF-16 is cut
// in its two-byte units, after its byte-order mark. Only for what the text
// readers do not tell: which line holds which bytes and line end.
QList<RawLine> rawLines(const QByteArray &bytes, common::TextEncoding encoding)
{
    QList<RawLine> lines;
    const qsizetype n = bytes.size();
    const bool wide = common::isUtf16(encoding);
    const qsizetype step = wide ? 2 : 1;
    // An odd last byte of UTF-16 is no line end.
    const auto unitAt = [&bytes, wide, encoding](qsizetype i) -> char16_t {
        return wide ? common::utf16UnitAt(bytes, i, encoding) : char16_t(uchar(bytes.at(i)));
    };
    qsizetype start = wide ? 2 : 0;
    for (qsizetype i = start; i < n; i += step) {
        const char16_t c = unitAt(i);
        if (c != u'\r' && c != u'\n')
            continue;
        LineEnd end = c == u'\n' ? LineEnd::Lf : LineEnd::Cr;
        const qsizetype contentEnd = i;
        if (c == u'\r' && i + step < n && unitAt(i + step) == u'\n') {
            end = LineEnd::CrLf;
            i += step;
        }
        lines.append({bytes.mid(start, contentEnd - start), end});
        start = i + step;
    }
    if (start < n)
        lines.append({bytes.mid(start), LineEnd::None});
    return lines;
}

// A line's text. A UTF-16 line is decoded in the file's byte order; other
// lines as the text reader would decode them alone.
QString lineText(const RawLine &line, common::TextEncoding encoding)
{
    if (encoding == common::TextEncoding::Utf16LE)
        return common::decodeText("\xFF\xFE" + line.bytes, encoding);
    if (encoding == common::TextEncoding::Utf16BE)
        return common::decodeText("\xFE\xFF" + line.bytes, encoding);
    return common::decodeText(line.bytes);
}

// Whether a line of UTF-16 holds half of a surrogate pair alone, which
// stands for no character.
bool hasLoneSurrogate(const QByteArray &bytes, common::TextEncoding encoding)
{
    bool highBefore = false;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = common::utf16UnitAt(bytes, i, encoding);
        const bool high = QChar::isHighSurrogate(unit);
        const bool low = QChar::isLowSurrogate(unit);
        if ((highBefore && !low) || (!highBefore && low))
            return true;
        highBefore = high;
    }
    return highBefore;
}

// UTF-16 saved without its byte-order mark: half its bytes or more are
// zero for Latin text, and at least its line ends carry a zero byte, always
// at the same side of a unit. The readers take such a file for an 8-bit
// one. nullopt when the bytes do not look so; else whether little endian.
std::optional<bool> utf16WithoutMark(const QByteArray &bytes)
{
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\0')
            ++(i % 2 == 0 ? even : odd);
    }
    const qsizetype zeros = even + odd;
    if (zeros < 2 || zeros * 32 < bytes.size() || (even > 0 && odd > 0))
        return std::nullopt;
    return odd > 0;
}

QString encodingName(common::TextEncoding encoding, const QByteArray &bytes)
{
    switch (encoding) {
    case common::TextEncoding::Utf16LE:
        return QStringLiteral("UTF-16 リトル エンディアン（BOM つき）");
    case common::TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16 ビッグ エンディアン（BOM つき）");
    case common::TextEncoding::Windows31J:
        return QStringLiteral("Windows 日本語（Shift_JIS）");
    case common::TextEncoding::Utf8:
        break;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8（BOM つき）");
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QStringLiteral("半角の英数字だけ（どの文字コードでも同じ）");
    return QStringLiteral("UTF-8");
}

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// ---- Reading the wording ------------------------------------------------------

// A true/false question's statement: its lines run together, without the
// reference in brackets at its end.
QString statementOf(const QStringList &lines)
{
    static const QRegularExpression trailingReference(QStringLiteral("[（(][^（()）]*[）)]\\s*$"));
    QString text = lines.join(QString()).trimmed();
    for (;;) {
        const QString stripped = QString(text).remove(trailingReference).trimmed();
        if (stripped == text || stripped.isEmpty())
            break;
        text = stripped;
    }
    return text;
}

// The statement without its final full stop.
QString statementBody(const QString &statement)
{
    return statement.endsWith(QStringLiteral("。")) ? statement.chopped(1) : statement;
}

// The value of the first number in a text, in digits (half or full width)
// or in kanji numerals (三百, 二十五).
std::optional<long long> firstNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("[0-9０-９]+|[〇一二三四五六七八九十百千万]+"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Twelve digits are more than any choice needs, and keep the sums
    // below from overflowing.
    const QString run = m.captured().left(12);
    if (run.at(0).digitValue() >= 0) {
        long long value = 0;
        for (const QChar c : run)
            value = value * 10 + c.digitValue();
        return value;
    }
    static const QString digits = QStringLiteral("〇一二三四五六七八九");
    long long total = 0;   // completed ten-thousands
    long long section = 0; // below ten thousand
    long long current = 0; // the digit waiting for its unit
    for (const QChar c : run) {
        const qsizetype digit = digits.indexOf(c);
        if (digit >= 0) {
            current = current * 10 + digit;
        } else if (c == QStringLiteral("万").at(0)) {
            total += (section + current) * 10000;
            section = current = 0;
        } else {
            const int unit = c == QStringLiteral("十").at(0) ? 10 : c == QStringLiteral("百").at(0) ? 100 : 1000;
            section += (current == 0 ? 1 : current) * unit;
            current = 0;
        }
    }
    return total + section + current;
}

// The three choices of a 上級 question, marked １）２）３） (or 1) 2) 3), ①②③).
std::optional<std::array<QString, 3>> choicesOf(const QStringList &lines)
{
    static const QRegularExpression marker(QStringLiteral("([１２３])）|([1-3])\\)|([①②③])"));
    std::array<QString, 3> choices;
    int found = 0;
    for (const QString &line : lines) {
        QRegularExpressionMatchIterator it = marker.globalMatch(line);
        QList<QRegularExpressionMatch> marks;
        while (it.hasNext())
            marks.append(it.next());
        for (int i = 0; i < marks.size(); ++i) {
            const QString mark = marks[i].captured();
            const int number = QStringLiteral("１２３123①②③").indexOf(mark.at(0)) % 3 + 1;
            if (number != found + 1)
                return std::nullopt;
            const qsizetype begin = marks[i].capturedEnd();
            const qsizetype end = i + 1 < marks.size() ? marks[i + 1].capturedStart() : line.size();
            choices[found++] = line.mid(begin, end - begin).trimmed();
        }
    }
    if (found != 3)
        return std::nullopt;
    return choices;
}

// ---- Balance groups -------------------------------------------------------------

struct Group
{
    QString name;
    QList<int> questions;
    std::array<int, 3> counts{}; // t/f: [0] × [1] Ｏ; choices: by position or rank
};

class Groups
{
public:
    Group &operator[](const QString &name)
    {
        const auto it = m_index.constFind(name);
        if (it != m_index.constEnd())
            return m_groups[*it];
        m_index.insert(name, int(m_groups.size()));
        m_groups.append(Group{name, {}, {}});
        return m_groups.last();
    }
    const QList<Group> &all() const { return m_groups; }

private:
    QList<Group> m_groups;
    QHash<QString, int> m_index;
};

// The forms a true/false statement shows: what a player could judge it by
// without knowing the answer.
QStringList statementForms(const QString &statement)
{
    static const QRegularExpression copula(QStringLiteral("(である|であった|だった|です|でした)$"));
    static const QRegularExpression negation(QStringLiteral("ない|なかっ|なく|ません|ず[、。に]"));
    static const QRegularExpression only(QStringLiteral("だけ|のみ|しか[^、。]*(?:ない|なかっ|ません)|ただ一人|唯一"));
    static const QRegularExpression number(QStringLiteral(
        "[0-9０-９]|[一二三四五六七八九十百千万]+(?:人|日|年|歳|回|枚|匹|頭|羽|つ|個|倍|夜|籠|度|本|か月|ヵ月|ヶ月|カ月|週|時"
        "|章|節|番|名|代|部族|アンマ|シェケル|デナリオン|タラントン|ムナ|スタディオン|杯|晩|家族|組)"));
    QStringList forms;
    const QString body = statementBody(statement);
    if (body.size() >= 2)
        forms << QStringLiteral("「…%1。」で終わる文").arg(body.right(2));
    if (copula.match(body).hasMatch())
        forms << QStringLiteral("「…である／だった。」の文");
    if (negation.match(body).hasMatch())
        forms << QStringLiteral("打ち消しの文（…ない、…なかった など）");
    if (only.match(body).hasMatch())
        forms << QStringLiteral("「だけ／しか／のみ」の文");
    if (number.match(body).hasMatch())
        forms << QStringLiteral("数を含む文");
    return forms;
}

// ---- The checker ----------------------------------------------------------------

struct Question
{
    int level = 0;
    int number = 0;
    int firstLine = 0;
    QStringList lines;
    QChar key; // null when the key file has none for it
};

class Checker
{
public:
    Checker(const QString &folder, const LineMeasure &measure)
        : m_folder(folder)
        , m_measure(measure)
        , m_metrics(measure.font)
    {
    }

    CheckReport run();

private:
    void add(const QString &file, int line, Severity severity, const QString &text)
    {
        m_report.findings.append({file, line, severity, text});
    }

    // The file's lines, with what its encoding and line ends will do to
    // it; nullopt (and a finding) when it is missing or cannot be opened.
    std::optional<FileLines> checkFile(const QString &name);
    void checkEncoding(const QString &name, const QByteArray &bytes, const FileLines &file);
    void checkLineEnds(const QString &name, const QList<RawLine> &lines);
    void checkKeys(const FileLines &raw);
    void checkKeyOrder(int level, const QString &keys);
    void checkLevel(int level);
    void checkQuestion(const QString &file, const Question &question);
    void checkTrueFalseBalance(int level, const QList<Question> &questions);
    void checkChoiceBalance(const QList<Question> &questions);

    QString m_folder;
    LineMeasure m_measure;
    QFontMetricsF m_metrics;
    CheckReport m_report;
    std::optional<AnswerKeys> m_keys;
    QHash<QString, const Question *> m_seen;
    QList<QList<Question>> m_questions{{}, {}, {}, {}};
};

std::optional<FileLines> Checker::checkFile(const QString &name)
{
    const QString path = QDir(m_folder).filePath(name);
    if (!QFileInfo::exists(path)) {
        add(name, 0, Severity::Error, QStringLiteral("ファイルがありません。"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        add(name, 0, Severity::Error, QStringLiteral("ファイルを開けません。"));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    FileLines result;
    result.encoding = common::detectEncoding(bytes);
    result.lines = rawLines(bytes, result.encoding);
    checkEncoding(name, bytes, result);

    QString ends = QStringLiteral("行末なし");
    for (const RawLine &line : std::as_const(result.lines)) {
        if (line.end == LineEnd::None)
            continue;
        if (ends == QStringLiteral("行末なし"))
            ends = QStringLiteral("行末 ") + lineEndName(line.end);
        else if (ends != QStringLiteral("行末 ") + lineEndName(line.end))
            ends = QStringLiteral("行末がまざっている");
    }
    m_report.figures << QStringLiteral("%1: %2、%3、%4 行")
                            .arg(name, encodingName(result.encoding, bytes), ends)
                            .arg(result.lines.size());
    return result;
}

void Checker::checkEncoding(const QString &name, const QByteArray &bytes, const FileLines &file)
{
    const QList<RawLine> &lines = file.lines;
    if (common::isUtf16(file.encoding)) {
        // UTF-16 with its byte-order mark reads whole; only units that
        // stand for no character turn to garbage.
        int badLines = 0;
        int firstBad = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (hasLoneSurrogate(lines[i].bytes, file.encoding) && badLines++ == 0)
                firstBad = i + 1;
        }
        if (badLines > 0) {
            add(name, firstBad, Severity::Error,
                QStringLiteral("この UTF-16 のファイルには、文字にならない 2 バイト（対になっていないサロゲート）があり、"
                               "文字化けします（このような行が全部で %1 行）。")
                    .arg(badLines));
        }
        if (bytes.size() % 2 != 0) {
            add(name, int(lines.size()), Severity::Error,
                QStringLiteral("この UTF-16 のファイルは長さが奇数バイトで、最後の 1 バイトが文字になりません"
                               "（ファイルの終わりが欠けているかもしれません）。"));
        }
        checkLineEnds(name, lines);
        return;
    }
    if (const std::optional<bool> little = utf16WithoutMark(bytes)) {
        // Its lines as cut here are not the text's lines: their ends are
        // not told.
        add(name, 0, Severity::Error,
            QStringLiteral("このファイルは BOM（バイト順マーク）のない UTF-16（%1）のようです。クイズは BOM のない "
                           "UTF-16 を読めず、文字化けします。BOM つきの UTF-16、UTF-8、Windows 日本語（Shift_JIS）の"
                           "どれかで保存し直してください。")
                .arg(*little ? QStringLiteral("リトル エンディアン") : QStringLiteral("ビッグ エンディアン")));
        return;
    }

    // A file is read whole in one encoding: UTF-8 when all of it is valid
    // UTF-8, Windows-Japanese otherwise. Lines in the other one turn to
    // garbage.
    if (file.encoding == common::TextEncoding::Windows31J) {
        int utf8Lines = 0;
        int firstUtf8 = 0;
        int badLines = 0;
        int firstBad = 0;
        int firstWindows = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QByteArray &line = lines[i].bytes;
            if (isAscii(line))
                continue;
            if (common::detectEncoding(line) == common::TextEncoding::Utf8) {
                if (utf8Lines++ == 0)
                    firstUtf8 = i + 1;
            } else if (common::decodeText(line, common::TextEncoding::Windows31J).contains(QChar::ReplacementCharacter)) {
                if (badLines++ == 0)
                    firstBad = i + 1;
            } else if (firstWindows == 0) {
                firstWindows = i + 1;
            }
        }
        if (utf8Lines > 0 && firstWindows > 0) {
            add(name, firstUtf8, Severity::Error,
                QStringLiteral("この行は UTF-8 ですが、%1 行目などが Windows 日本語（Shift_JIS）なので、ファイル全体が "
                               "Windows 日本語として読まれ、文字化けします（このような行が全部で %2 行）。"
                               "ファイル全体を一つの文字コードで保存してください。")
                    .arg(firstWindows)
                    .arg(utf8Lines));
        }
        if (badLines > 0) {
            add(name, firstBad, Severity::Error,
                QStringLiteral("Windows 日本語（Shift_JIS）にも UTF-8 にもない文字があり、文字化けします"
                               "（このような行が全部で %1 行）。")
                    .arg(badLines));
        }
    }
    checkLineEnds(name, lines);
}

// The quiz takes CR, CR LF and LF alike, but a file that mixes them has
// usually been pasted together from several places.
void Checker::checkLineEnds(const QString &name, const QList<RawLine> &lines)
{
    const auto firstEnded = std::find_if(lines.begin(), lines.end(), [](const RawLine &l) { return l.end != LineEnd::None; });
    if (firstEnded == lines.end())
        return;
    int others = 0;
    int firstOther = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].end != LineEnd::None && lines[i].end != firstEnded->end && others++ == 0)
            firstOther = i + 1;
    }
    if (others > 0) {
        add(name, firstOther, Severity::Warning,
            QStringLiteral("行末が混ざっています: この行は %1、%2 行目は %3 です（%1 の行が全部で %4 行）。")
                .arg(lineEndName(lines[firstOther - 1].end))
                .arg(firstEnded - lines.begin() + 1)
                .arg(lineEndName(firstEnded->end))
                .arg(others));
    }
}

void Checker::checkKeys(const FileLines &raw)
{
    const QString file = keyFileName();
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(QDir(m_folder).filePath(file)));
    if (result.error == KeyFileResult::Error::FolderMessage) {
        const QString first = raw.lines.isEmpty() ? QString() : lineText(raw.lines.first(), raw.encoding);
        add(file, 1, Severity::Error,
            QStringLiteral("終わりの番号「%1」が読めません。3 けたの数を三つ（初級 102～200、中級 202～300、"
                           "上級 302～400）続けて書いてください。")
                .arg(first));
        return;
    }
    // A missing key is found again below, question by question.
    m_keys = result.keys;
    for (int level = 1; level <= kLevelCount; ++level) {
        const QString key = keyText(m_keys->keyLines[level]);
        const int count = m_keys->questionCount(level);
        const QString allowed = level < 3 ? QStringLiteral("01") : QStringLiteral("123");
        const QString allowedText = level < 3 ? QStringLiteral("1（Ｏ）か 0（×）")
                                              : QStringLiteral("1、2、3 のどれか");
        for (int k = 1; k <= std::min(count, int(key.size())); ++k) {
            if (!allowed.contains(key.at(k - 1))) {
                add(file, level + 1, Severity::Error,
                    QStringLiteral("問題 %1 の答え「%2」は使えません。%3の答えは %4です。")
                        .arg(100 * level + k)
                        .arg(key.at(k - 1))
                        .arg(levelName(level), allowedText));
            }
        }
        if (key.size() < count) {
            add(file, level + 1, Severity::Error,
                QStringLiteral("%1の答えが問題 %2 から欠けています（答え %3 個、問題 %4 問）。")
                    .arg(levelName(level))
                    .arg(100 * level + key.size() + 1)
                    .arg(key.size())
                    .arg(count));
        } else if (key.size() > count) {
            add(file, level + 1, Severity::Warning,
                QStringLiteral("%1の答えが %2 個あり、終わりの番号 %3 が表す問題の数 %4 より多くなっています。")
                    .arg(levelName(level))
                    .arg(key.size())
                    .arg(m_keys->levelEnd[level])
                    .arg(count));
        }
        const QString keys = key.left(count);
        if (keys.size() == count
            && std::all_of(keys.begin(), keys.end(), [&allowed](QChar c) { return allowed.contains(c); }))
            checkKeyOrder(level, keys);
    }
}

// A key order a player could follow instead of knowing the answers: the
// same answer as the one before far more or far less often than chance
// makes it, or runs of equal answers that never grow as long as chance
// makes them (the answer after the longest run is then known), or grow
// longer. The rules and their limits are those the shipped questions are
// made by (keyorder.h).
void Checker::checkKeyOrder(int level, const QString &keys)
{
    const KeyOrderFigures figures = keyOrderFigures(keys);
    const RandomOrderRanges &chance = figures.accepted;
    m_report.figures << QStringLiteral("%1: 答えの並び %2 問: 前の問題と同じ答え %3 回（でたらめな並びなら平均 %4 回、"
                                       "%5～%6 回）、同じ答えが続く最も長い所 %7 問（%8～%9 問）")
                            .arg(levelName(level))
                            .arg(figures.answers)
                            .arg(figures.repeats)
                            .arg(QString::number(chance.expectedRepeats, 'f', 1))
                            .arg(chance.repeatLow)
                            .arg(chance.repeatHigh)
                            .arg(figures.longestRun)
                            .arg(chance.runLow)
                            .arg(chance.runHigh);
    const QString advice = QStringLiteral("答えの順番を入れ替えてください。");
    if (!figures.repeatsLikeChance()) {
        const bool many = figures.repeats > chance.repeatHigh;
        add(keyFileName(), level + 1, Severity::Warning,
            QStringLiteral("%1の答えの並び（%2 問）で、前の問題と同じ答えになるのが %3 回あります。答えをでたらめに"
                           "並べると平均 %4 回で、%5～%6 回になるのが普通です。「%7」と答えるだけで当たりやすいので、")
                    .arg(levelName(level))
                    .arg(figures.answers)
                    .arg(figures.repeats)
                    .arg(QString::number(chance.expectedRepeats, 'f', 1))
                    .arg(chance.repeatLow)
                    .arg(chance.repeatHigh)
                    .arg(many ? QStringLiteral("前の問題と同じ答え") : QStringLiteral("前の問題と違う答え"))
                + advice);
    }
    if (!figures.longestRunLikeChance()) {
        QString text;
        if (figures.longestRun > chance.runHigh) {
            text = QStringLiteral("%1の答えの並びに、同じ答えが %2 問続く所があります。答えをでたらめに並べると、最も長い"
                                  "続きは %3～%4 問になるのが普通です。長い続きの中では「前の問題と同じ答え」と答えるだけで"
                                  "当たるので、");
        } else if (figures.longestRun > 1) {
            text = QStringLiteral("%1の答えの並びで、同じ答えが続くのは長くても %2 問です。答えをでたらめに並べると、最も長い"
                                  "続きは %3～%4 問になるのが普通です。同じ答えが %2 問続いたら次はほかの答えだと分かって"
                                  "しまうので、");
        } else {
            text = QStringLiteral("%1の答えの並びには、同じ答えが続く所が一つもありません（どの答えも %2 問ずつ）。答えをでたらめに"
                                  "並べると、最も長い続きは %3～%4 問になるのが普通です。どの問題の答えも前の問題と違うと"
                                  "分かってしまうので、");
        }
        add(keyFileName(), level + 1, Severity::Warning,
            text.arg(levelName(level)).arg(figures.longestRun).arg(chance.runLow).arg(chance.runHigh) + advice);
    }
}

void Checker::checkLevel(int level)
{
    const QString file = questionFileName(level);
    const std::optional<FileLines> raw = checkFile(file);
    if (!raw)
        return;
    const int lineCount = int(raw->lines.size());
    if (lineCount > kMaxQuestionLines) {
        add(file, kMaxQuestionLines + 1, Severity::Error,
            QStringLiteral("行が %1 行を超えています（%2 行）。クイズはこのファイルを読めません。")
                .arg(kMaxQuestionLines)
                .arg(lineCount));
        return;
    }

    // The quiz asks as many questions as the end number says; without a
    // usable end number, the file's own records are checked, as many as an
    // end number can count.
    int count = std::min((lineCount + kLinesPerQuestion - 1) / kLinesPerQuestion, kMaxLevelQuestions);
    if (m_keys) {
        count = m_keys->questionCount(level);
        if (lineCount != kLinesPerQuestion * count) {
            QString text = QStringLiteral("%1の終わりの番号 %2 は %3 問（%4 行）を表しますが、%5 は %6 行です。")
                               .arg(levelName(level))
                               .arg(m_keys->levelEnd[level])
                               .arg(count)
                               .arg(kLinesPerQuestion * count)
                               .arg(file)
                               .arg(lineCount);
            if (lineCount % kLinesPerQuestion != 0)
                text += QStringLiteral("4 行ずつになっていない問題があるかもしれません。");
            add(keyFileName(), 1, Severity::Error, text);
        }
    }

    const QString path = QDir(m_folder).filePath(file);
    for (int k = 1; k <= count; ++k) {
        const std::optional<QStringList> lines = readQuestionLines(path, k);
        if (!lines) {
            add(file, 0, Severity::Error, QStringLiteral("ファイルを読めません。"));
            return;
        }
        if (lines->isEmpty())
            break; // beyond the file's end, reported above
        Question question;
        question.level = level;
        question.number = 100 * level + k;
        question.firstLine = kLinesPerQuestion * (k - 1) + 1;
        question.lines = *lines;
        if (m_keys) {
            const QString key = keyText(m_keys->keyLines[level]);
            question.key = k <= key.size() ? key.at(k - 1) : QChar();
        }
        m_questions[level].append(question);
    }
    for (const Question &question : m_questions[level])
        checkQuestion(file, question);

    if (!m_keys)
        return;
    if (level < 3)
        checkTrueFalseBalance(level, m_questions[level]);
    else
        checkChoiceBalance(m_questions[level]);
}

void Checker::checkQuestion(const QString &file, const Question &question)
{
    if (std::all_of(question.lines.begin(), question.lines.end(), [](const QString &l) { return l.trimmed().isEmpty(); })) {
        add(file, question.firstLine, Severity::Error, QStringLiteral("問題 %1 が空です。").arg(question.number));
        return;
    }
    for (int i = 0; i < question.lines.size(); ++i) {
        const QString &line = question.lines[i];
        const double width = m_metrics.horizontalAdvance(line);
        if (width > m_measure.lineWidth) {
            add(file, question.firstLine + i, Severity::Error,
                QStringLiteral("問題 %1 のこの行は幅 %2 px で、問題の欄（%3 px）に入りません:「%4」")
                    .arg(question.number)
                    .arg(std::ceil(width))
                    .arg(std::floor(m_measure.lineWidth))
                    .arg(line));
        }
    }
    QString text = question.lines.join(QString());
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    if (const Question *earlier = m_seen.value(text)) {
        add(file, question.firstLine, Severity::Warning,
            QStringLiteral("問題 %1 は問題 %2（%3:%4）と同じです。")
                .arg(question.number)
                .arg(earlier->number)
                .arg(questionFileName(earlier->level))
                .arg(earlier->firstLine));
    } else {
        m_seen.insert(text, &question);
    }
}

void Checker::checkTrueFalseBalance(int level, const QList<Question> &questions)
{
    Groups groups;
    const QString all = QStringLiteral("すべての問題");
    for (const Question &q : questions) {
        if (q.key != QLatin1Char('0') && q.key != QLatin1Char('1'))
            continue;
        const int answer = q.key == QLatin1Char('1') ? 1 : 0;
        for (const QString &form : QStringList{all} + statementForms(statementOf(q.lines))) {
            Group &group = groups[form];
            group.questions.append(q.number);
            group.counts[answer] += 1;
        }
    }
    for (const Group &group : groups.all()) {
        const int total = int(group.questions.size());
        // Endings are many and mostly rare; the other forms are listed
        // however few, so that the figures show them.
        const bool ending = group.name.endsWith(QStringLiteral("で終わる文"));
        if (total < kMinFormCount && ending)
            continue;
        const int trueCount = group.counts[1];
        m_report.figures << QStringLiteral("%1: %2 %3 問: Ｏ %4 問（%5）、× %6 問")
                                .arg(levelName(level), group.name)
                                .arg(total)
                                .arg(trueCount)
                                .arg(percentText(trueCount, total))
                                .arg(group.counts[0]);
        if (total < kMinFormCount || shareWithin(trueCount, total, kTrueShareLow, kTrueShareHigh))
            continue;
        QString text = QStringLiteral("%1の%2 %3 問のうち、答えがＯの問題は %4 問（%5）です。%6～%7 % にしてください")
                           .arg(levelName(level), group.name)
                           .arg(total)
                           .arg(trueCount)
                           .arg(percentText(trueCount, total))
                           .arg(qRound(kTrueShareLow * 100))
                           .arg(qRound(kTrueShareHigh * 100));
        if (group.name != all)
            text += QStringLiteral("（問題 %1）").arg(questionList(group.questions));
        add(keyFileName(), level + 1, Severity::Warning, text + QStringLiteral("。"));
    }
}

void Checker::checkChoiceBalance(const QList<Question> &questions)
{
    const int level = 3;
    Group positions{QStringLiteral("問題"), {}, {}};
    Group ranks{QStringLiteral("選択肢が数の問題"), {}, {}};
    for (const Question &q : questions) {
        const int answer = q.key.digitValue();
        if (answer < 1 || answer > 3)
            continue;
        positions.questions.append(q.number);
        positions.counts[answer - 1] += 1;

        const std::optional<std::array<QString, 3>> choices = choicesOf(q.lines);
        if (!choices)
            continue;
        std::array<long long, 3> values{};
        bool numeric = true;
        for (int i = 0; i < 3; ++i) {
            const std::optional<long long> value = firstNumber((*choices)[i]);
            numeric = numeric && value;
            if (value)
                values[i] = *value;
        }
        if (!numeric || values[0] == values[1] || values[1] == values[2] || values[0] == values[2])
            continue;
        const long long right = values[answer - 1];
        const int rank = int(std::count_if(values.begin(), values.end(), [right](long long v) { return v < right; }));
        ranks.questions.append(q.number);
        ranks.counts[rank] += 1;
    }

    const auto report = [this](const Group &group, const QStringList &names, bool listQuestions) {
        const int total = int(group.questions.size());
        if (total < kMinChoiceCount)
            return;
        QStringList parts;
        for (int i = 0; i < 3; ++i)
            parts << QStringLiteral("%1 %2 問（%3）").arg(names[i]).arg(group.counts[i]).arg(percentText(group.counts[i], total));
        m_report.figures << QStringLiteral("%1: %2 %3 問: 答えが %4")
                                .arg(levelName(level), group.name)
                                .arg(total)
                                .arg(parts.join(QStringLiteral("、")));
        for (int i = 0; i < 3; ++i) {
            if (shareWithin(group.counts[i], total, kChoiceShareLow, kChoiceShareHigh))
                continue;
            QString text = QStringLiteral("%1の%2 %3 問のうち、答えが%4の問題は %5 問（%6）です。どれも %7～%8 % にしてください")
                               .arg(levelName(level), group.name)
                               .arg(total)
                               .arg(names[i])
                               .arg(group.counts[i])
                               .arg(percentText(group.counts[i], total))
                               .arg(qRound(kChoiceShareLow * 100))
                               .arg(qRound(kChoiceShareHigh * 100));
            if (listQuestions)
                text += QStringLiteral("（問題 %1）").arg(questionList(group.questions));
            add(keyFileName(), level + 1, Severity::Warning, text + QStringLiteral("。"));
        }
    };
    report(positions, {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３")}, false);
    report(ranks, {QStringLiteral("最も小さい数"), QStringLiteral("真ん中の数"), QStringLiteral("最も大きい数")}, true);
}

CheckReport Checker::run()
{
    const QFileInfo info(m_folder);
    if (!info.isDir() || !QDir(m_folder).isReadable()) {
        m_report.readable = false;
        add(m_folder, 0, Severity::Error, QStringLiteral("フォルダーを読めません。"));
        return m_report;
    }
    // A program folder: its question folder is checked.
    const QString inner = QFileInfo(dataFolder(m_folder)).filePath();
    if (!QFileInfo::exists(QDir(m_folder).filePath(keyFileName())) && QFileInfo(inner).isDir())
        m_folder = inner;
    QStringList names{keyFileName()};
    for (int level = 1; level <= kLevelCount; ++level)
        names << questionFileName(level);
    if (std::none_of(names.begin(), names.end(), [this](const QString &n) { return QFileInfo::exists(QDir(m_folder).filePath(n)); })) {
        m_report.readable = false;
        add(m_folder, 0, Severity::Error,
            QStringLiteral("クイズのファイル（%1 など）が一つもありません。").arg(keyFileName()));
        return m_report;
    }

    if (const std::optional<FileLines> raw = checkFile(keyFileName()))
        checkKeys(*raw);
    for (int level = 1; level <= kLevelCount; ++level)
        checkLevel(level);

    // In file order, then line order, whatever check found them.
    std::stable_sort(m_report.findings.begin(), m_report.findings.end(),
                     [&names](const CheckFinding &a, const CheckFinding &b) {
                         const qsizetype fa = names.indexOf(a.file);
                         const qsizetype fb = names.indexOf(b.file);
                         return fa != fb ? fa < fb : a.line < b.line;
                     });
    return m_report;
}

} // namespace

QString CheckFinding::toString() const
{
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(file, QString::number(line)) : file;
    return visibleText(QStringLiteral("%1: %2: %3")
                           .arg(place, severity == Severity::Error ? QStringLiteral("エラー") : QStringLiteral("警告"), text));
}

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(i + 1)) : char32_t(c.unicode());
        const QChar::Category category = QChar::category(code);
        const bool hidden = category == QChar::Other_Control || category == QChar::Other_Format
            || category == QChar::Separator_Line || category == QChar::Separator_Paragraph
            || (!pair && c.isSurrogate());
        if (hidden)
            shown += QStringLiteral("<U+%1>").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += pair ? text.mid(i, 2) : QString(c);
        if (pair)
            ++i;
    }
    return shown;
}

CheckReport checkQuestionFolder(const QString &folder, const LineMeasure &measure)
{
    return Checker(folder, measure).run();
}

} // namespace quendrilo
