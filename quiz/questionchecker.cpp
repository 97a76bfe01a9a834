#include "questionchecker.h"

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

// A file's lines as stored, cut where every reader of the suite cuts them
// (CR, CR LF or LF); a last line without an end still counts. Only for what
// the text readers do not tell: which line holds which bytes and line end.
QList<RawLine> rawLines(const QByteArray &bytes)
{
    QList<RawLine> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        LineEnd end = c == '\n' ? LineEnd::Lf : LineEnd::Cr;
        const qsizetype contentEnd = i;
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') {
            end = LineEnd::CrLf;
            ++i;
        }
        lines.append({bytes.mid(start, contentEnd - start), end});
        start = i + 1;
    }
    if (start < n)
        lines.append({bytes.mid(start), LineEnd::None});
    return lines;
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

    // The file's bytes, with what its encoding and line ends will do to it;
    // nullopt (and a finding) when it is missing or cannot be opened.
    std::optional<QList<RawLine>> checkFile(const QString &name);
    void checkKeys(const QList<RawLine> &raw);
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

std::optional<QList<RawLine>> Checker::checkFile(const QString &name)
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
    const QList<RawLine> lines = rawLines(bytes);

    // A file is read whole in one encoding: UTF-8 when all of it is valid
    // UTF-8, Windows-Japanese otherwise. Lines in the other one turn to
    // garbage.
    if (common::detectEncoding(bytes) == common::TextEncoding::Windows31J) {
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

    // The quiz takes CR, CR LF and LF alike, but a file that mixes them has
    // usually been pasted together from several places.
    const auto firstEnded = std::find_if(lines.begin(), lines.end(), [](const RawLine &l) { return l.end != LineEnd::None; });
    if (firstEnded != lines.end()) {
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
    return lines;
}

void Checker::checkKeys(const QList<RawLine> &raw)
{
    const QString file = keyFileName();
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(QDir(m_folder).filePath(file)));
    if (result.error == KeyFileResult::Error::FolderMessage) {
        const QString first = raw.isEmpty() ? QString() : common::decodeText(raw.first().bytes);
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
    }
}

void Checker::checkLevel(int level)
{
    const QString file = questionFileName(level);
    const std::optional<QList<RawLine>> raw = checkFile(file);
    if (!raw)
        return;
    const int lineCount = int(raw->size());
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

    if (const std::optional<QList<RawLine>> raw = checkFile(keyFileName()))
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
    const QString place = line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
    return QStringLiteral("%1: %2: %3")
        .arg(place, severity == Severity::Error ? QStringLiteral("エラー") : QStringLiteral("警告"), text);
}

CheckReport checkQuestionFolder(const QString &folder, const LineMeasure &measure)
{
    return Checker(folder, measure).run();
}

} // namespace quendrilo
