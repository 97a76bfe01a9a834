// quendrilo-check, the checker for question authors, run as a program on
// small broken folders: the lines it prints, its exit status, and a width
// limit that agrees with the quiz's own question box.

#include "quizfixture.h"

#include "quiz/keyorder.h"
#include "quiz/quizwindow.h"

#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace quendrilo;
using namespace quiztest;

namespace {

// Result of one checker run; the defaults (exit code -1, no lines) are what runChecker returns
// when the program does not finish normally, so such a run fails every comparison below instead of
// passing as a silent success.
struct Run
{
    // Stays -1 unless the process ended normally within the time limit; the checker itself is
    // expected to return only 0, 1 or 2.
    int exitCode = -1;
    QStringList lines;
    QStringList errors; // standard error's lines
};

// The checker with its own data folder: `dataHome` is XDG_DATA_HOME, where
// a user's own question folder would lie.
Run runChecker(const QStringList &arguments, const QString &dataHome = QString())
{
    // A fresh QProcess per call, so runs share no state; without a data folder the child simply
    // inherits this process's environment.
    QProcess process;
    if (!dataHome.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        process.setProcessEnvironment(environment);
    }
    // QUENDRILO_CHECK is a build-time macro naming the checker program; arguments are passed as
    // given, so an empty list means the checker picks its folder itself.
    process.start(QStringLiteral(QUENDRILO_CHECK), arguments);
    // Waits up to 120000 ms (two minutes); a timeout or a crash returns the default Run, whose
    // exit code -1 matches no expected value.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    Run run;
    run.exitCode = process.exitCode();
    // Output is split on LF only and blank lines are dropped, so expected lists never contain
    // empty strings and a trailing newline adds no entry.
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Qt's own notes on the test machine's set-up are not the checker's.
    run.errors.removeIf([](const QString &line) { return line.startsWith(QLatin1String("QStandardPaths: ")); });
    return run;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file read
// the same here.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quiz's files of a folder, by name.
QMap<QString, QByteArray> quizFiles(const QString &folder)
{
    // Keyed by file name, so QMap keeps names sorted and two folders compare equal only when they
    // hold the same names with the same bytes.
    QMap<QString, QByteArray> files;
    // QDir::Files lists plain files only; subfolders are neither read nor compared.
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, bytesOf(QDir(folder).filePath(name)));
    return files;
}

// A program folder whose 初級 holds 40 questions with these keys (20 Ｏ,
// 20 ×): enough for an order to show as more than chance.
void writeBeginnerKeys(const QuizFolder &folder, const QString &keys)
{
    // Question count follows the length of `keys`, so the beginner level's questions and keys
    // always agree in number.
    folder.writeQuestions(100, int(keys.size()));
    // The first key line is three end numbers written one after another, each one past its level's
    // last question: 40 keys give 141, i.e. questions 101 to 140; the other two levels keep the
    // fixture's counts and keys.
    folder.writeKeys({QStringLiteral("%1%2%3").arg(101 + keys.size()).arg(201 + kCount2).arg(301 + kCount3), keys,
                      kKeys2, kKeys3});
}

// Widths depend on the installed font; the findings themselves do not.
QStringList withoutWidths(QStringList lines)
{
    // Any run of digits followed by " px" becomes "N px", e.g. "幅 412 px" turns into "幅 N px";
    // static so the pattern is compiled once for all calls.
    static const QRegularExpression width(QStringLiteral("\\d+ px"));
    // The list is taken by value, so the caller's copy keeps its real widths.
    for (QString &line : lines)
        line.replace(width, QStringLiteral("N px"));
    return lines;
}

} // namespace

// Each slot starts the checker as a separate program and checks only what it prints and returns;
// widthLimitIsTheQuestionBox alone also opens the quiz window to compare against.
class TestQuizChecker final : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void widthLimitIsTheQuestionBox();
    void encodings_data();
    void encodings();
    void everyFindingOnItsOwnLine();
    void keyOrder_data();
    void keyOrder();
    void withoutFolderChecksWhatTheQuizReads();
    void initMakesTheOwnFolder();
    void initLeavesAnExistingFolder();
    void initWhereNoFolderCanBeMade();
};

void TestQuizChecker::findings_data()
{
    // The placeholder is replaced in findings() by a fresh temporary folder's path, in both the
    // arguments and the expected lines.
    QTest::addColumn<QStringList>("arguments"); // "{empty}" stands for an empty folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected");

    // String literal pasting joins the TEST_SOURCE_DIR macro with the fixture path; each row
    // appends a folder name to it.
    const QString fixtures = QStringLiteral(TEST_SOURCE_DIR "/fixtures/quizcheck/");
    // Shared tails of expected messages, appended to the row-specific start of each finding below.
    const QString windowsNote = QStringLiteral(
        "ファイル全体が Windows 日本語として読まれ、文字化けします（このような行が全部で 1 行）。"
        "ファイル全体を一つの文字コードで保存してください。");
    const QString balanceAdvice = QStringLiteral("40～60 % にしてください");
    const QString choiceAdvice = QStringLiteral("どれも 25～45 % にしてください");
    const QString numberQuestions = QStringLiteral("（問題 301, 302, 303, 304, 305, 306）。");

    // A folder without faults prints nothing on standard output and exits 0.
    QTest::newRow("clean, UTF-8 with LF") << QStringList{fixtures + QStringLiteral("clean")} << 0 << QStringList();
    // Pointed at the program's folder, it checks the quiz's folder inside.
    QTest::newRow("program folder") << QStringList{QStringLiteral(SUITE_DIR)} << 0 << QStringList();

    // Exit status 1 whenever there is at least one finding; here the beginner end number 105
    // stands for 105 - 101 = 4 questions, 4 × 4 = 16 lines, against the 14 the file has.
    QTest::newRow("end numbers and keys")
        << QStringList{fixtures + QStringLiteral("counts")} << 1
        << QStringList{
               QStringLiteral("Quendrilo-xxx.txt:1: エラー: 初級の終わりの番号 105 は 4 問（16 行）を表しますが、"
                              "Quendrilo-100.txt は 14 行です。4 行ずつになっていない問題があるかもしれません。"),
               QStringLiteral("Quendrilo-xxx.txt:3: エラー: 中級の答えが問題 202 から欠けています（答え 1 個、問題 2 問）。"),
               QStringLiteral("Quendrilo-xxx.txt:4: エラー: 問題 302 の答え「4」は使えません。上級の答えは 1、2、3 のどれかです。"),
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の答えが 3 個あり、終わりの番号 303 が表す問題の数 2 "
                              "より多くなっています。"),
           };

    // Findings are expected in file order (keys file first, then 100, 200, 300) and, within a
    // file, by line; the end number here has a letter where a digit belongs, so it cannot be read.
    QTest::newRow("encodings, line ends, empty, wide and repeated questions")
        << QStringList{fixtures + QStringLiteral("text")} << 1
        << QStringList{
               QStringLiteral("Quendrilo-xxx.txt:1: エラー: 終わりの番号「1O5203305」が読めません。3 けたの数を三つ"
                              "（初級 102～200、中級 202～300、上級 302～400）続けて書いてください。"),
               QStringLiteral("Quendrilo-100.txt:6: エラー: この行は UTF-8 ですが、1 行目などが Windows 日本語"
                              "（Shift_JIS）なので、")
                   + windowsNote,
               QStringLiteral("Quendrilo-200.txt:3: 警告: 行末が混ざっています: この行は LF、1 行目は CR LF です"
                              "（LF の行が全部で 1 行）。"),
               QStringLiteral("Quendrilo-200.txt:6: エラー: Windows 日本語（Shift_JIS）にも UTF-8 にもない文字があり、"
                              "文字化けします（このような行が全部で 1 行）。"),
               QStringLiteral("Quendrilo-300.txt:5: エラー: 問題 302 が空です。"),
               QStringLiteral("Quendrilo-300.txt:9: 警告: 問題 303 は問題 301（Quendrilo-300.txt:1）と同じです。"),
               QStringLiteral("Quendrilo-300.txt:14: エラー: 問題 304 のこの行は幅 N px で、問題の欄（N px）に入りません:"
                              "「１）サウル王　２）エッサイ　３）預言者ナタン」"),
           };

    // Percentages are of the questions in each group and appear rounded to whole numbers: 1 of 5
    // is 20 %, 4 of 6 is 67 %; a missing level file is reported without a line number.
    QTest::newRow("balance and a missing file")
        << QStringList{fixtures + QStringLiteral("balance")} << 1
        << QStringList{
               QStringLiteral("Quendrilo-xxx.txt:2: 警告: 初級の「…ある。」で終わる文 5 問のうち、答えがＯの問題は 1 問"
                              "（20 %）です。")
                   + balanceAdvice + QStringLiteral("（問題 101, 102, 103, 104, 105）。"),
               QStringLiteral("Quendrilo-xxx.txt:2: 警告: 初級の「…である／だった。」の文 5 問のうち、答えがＯの問題は "
                              "1 問（20 %）です。")
                   + balanceAdvice + QStringLiteral("（問題 101, 102, 103, 104, 105）。"),
               QStringLiteral("Quendrilo-xxx.txt:2: 警告: 初級の「…した。」で終わる文 5 問のうち、答えがＯの問題は 4 問"
                              "（80 %）です。")
                   + balanceAdvice + QStringLiteral("（問題 106, 107, 108, 109, 110）。"),
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の問題 6 問のうち、答えが２の問題は 4 問（67 %）です。")
                   + choiceAdvice + QStringLiteral("。"),
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の問題 6 問のうち、答えが３の問題は 0 問（0 %）です。")
                   + choiceAdvice + QStringLiteral("。"),
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の選択肢が数の問題 6 問のうち、答えが最も小さい数の問題は "
                              "0 問（0 %）です。")
                   + choiceAdvice + numberQuestions,
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の選択肢が数の問題 6 問のうち、答えが真ん中の数の問題は "
                              "6 問（100 %）です。")
                   + choiceAdvice + numberQuestions,
               QStringLiteral("Quendrilo-xxx.txt:4: 警告: 上級の選択肢が数の問題 6 問のうち、答えが最も大きい数の問題は "
                              "0 問（0 %）です。")
                   + choiceAdvice + numberQuestions,
               QStringLiteral("Quendrilo-200.txt: エラー: ファイルがありません。"),
           };

    // Exit status 2 marks runs where no check could take place; the unreadable path is echoed at
    // the start of the message.
    const QString missing = fixtures + QStringLiteral("no-such-folder");
    QTest::newRow("no such folder") << QStringList{missing} << 2
                                    << QStringList{missing + QStringLiteral(": エラー: フォルダーを読めません。")};
    // An existing but empty folder is also status 2, not a finding list.
    QTest::newRow("no quiz files") << QStringList{QStringLiteral("{empty}")} << 2
                                   << QStringList{QStringLiteral(
                                          "{empty}: エラー: クイズのファイル（Quendrilo-xxx.txt など）が一つもありません。")};
    // Usage errors give status 2 and print nothing on standard output; what goes to standard error
    // is not compared here.
    QTest::newRow("two folders given") << QStringList{fixtures + QStringLiteral("clean"), fixtures + QStringLiteral("text")}
                                       << 2 << QStringList();
    QTest::newRow("--init with a folder") << QStringList{QStringLiteral("--init"), fixtures + QStringLiteral("clean")}
                                          << 2 << QStringList();
}

void TestQuizChecker::findings()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);

    // Made for every row, used only where "{empty}" appears, and removed when the row ends.
    const QTemporaryDir empty;
    arguments.replaceInStrings(QStringLiteral("{empty}"), empty.path());
    expected.replaceInStrings(QStringLiteral("{empty}"), empty.path());

    const Run run = runChecker(arguments);
    // QCOMPARE returns on failure, so the exit status is only checked once the printed lines
    // match.
    QCOMPARE(withoutWidths(run.lines), expected);
    QCOMPARE(run.exitCode, exitCode);
}

void TestQuizChecker::widthLimitIsTheQuestionBox()
{
    // Lines of every kind of character, from short to too long, four to a
    // question: the checker must call exactly those too wide that the
    // quiz's question box wraps.
    const QuizFolder folder;
    QStringList lines;
    // Eight kinds of character, each repeated 1 to 40 times, give 320 lines covering narrow, wide
    // and punctuation widths on both sides of the limit.
    for (const QString &unit : {QStringLiteral("漢"), QStringLiteral("あ"), QStringLiteral("ア"), QStringLiteral("Ｗ"),
                                QStringLiteral("ｱ"), QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("、")}) {
        for (int n = 1; n <= 40; ++n)
            lines << unit.repeated(n);
    }
    // Pads with empty lines so the file divides into whole questions; empty lines never wrap, so
    // the padding cannot disturb the comparison.
    while (lines.size() % kLinesPerQuestion != 0)
        lines << QString();
    const int count = int(lines.size()) / kLinesPerQuestion;
    // The beginner end number is 101 + count and must stay within 102 to 200, which allows at most
    // 99 questions.
    QVERIFY(count <= 99);
    writeFile(folder.dataPath(QStringLiteral("Quendrilo-100.txt")), windowsText(lines));
    // "10" repeated and cut to `count` gives one key per question, e.g. count 3 yields "101".
    folder.writeKeys({QStringLiteral("%1%2%3").arg(101 + count).arg(201 + kCount2).arg(301 + kCount3),
                      QStringLiteral("10").repeated(count).left(count), kKeys2, kKeys3});

    const Run run = runChecker({folder.path()});
    QCOMPARE(run.exitCode, 1); // the balance of a made-up level is off too
    QSet<int> tooWide;
    // Captures the line number of each width error in the beginner file; other findings, such as
    // the balance warnings, do not match.
    static const QRegularExpression finding(QStringLiteral("^Quendrilo-100\\.txt:(\\d+): エラー: .*幅"));
    for (const QString &line : run.lines) {
        const QRegularExpressionMatch m = finding.match(line);
        if (m.hasMatch())
            tooWide.insert(m.captured(1).toInt());
    }

    // The window must be shown and exposed so the question box has its real width before any text
    // is laid out in it.
    QuizWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSet<int> wrapped;
    for (int i = 0; i < lines.size(); ++i) {
        // Each line is put into the question box alone; more than one layout line in the first
        // block means the box wraps it.
        window.questionBox->setPlainText(lines[i]);
        if (window.questionBox->document()->firstBlock().layout()->lineCount() > 1)
            wrapped.insert(i + 1);
    }
    // Both sides must have wrapped lines and at least ten unwrapped ones, so the sets cannot match
    // just because everything or nothing was too wide.
    QVERIFY(!wrapped.isEmpty());
    QVERIFY(wrapped.size() < lines.size() - 10);
    QCOMPARE(tooWide, wrapped);
}

void TestQuizChecker::encodings_data()
{
    // Selects how the UTF-16 files are written; any value other than the five below falls to the
    // final branch, which drops the byte-order mark.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected"); // the findings, all of them

    // Well-formed UTF-16 with a byte-order mark, in either byte order, must raise no finding at
    // all.
    QTest::newRow("every file UTF-16, little endian") << "le" << 0 << QStringList();
    QTest::newRow("every file UTF-16, big endian") << "be" << 0 << QStringList();
    // Line ends are told in two-byte units: CR LF is one line end, not a CR
    // and an LF apart.
    QTest::newRow("UTF-16, one line ending in LF")
        << "mixed" << 1
        << QStringList{QStringLiteral("Quendrilo-100.txt:3: 警告: 行末が混ざっています: この行は LF、1 行目は CR LF です"
                                      "（LF の行が全部で 1 行）。")};
    // The extra byte counts as a 33rd line, which also breaks the agreement with end number 109 (8
    // questions, 32 lines).
    QTest::newRow("UTF-16, an odd byte at the end")
        << "odd" << 1
        << QStringList{QStringLiteral("Quendrilo-xxx.txt:1: エラー: 初級の終わりの番号 109 は 8 問（32 行）を表しますが、"
                                      "Quendrilo-100.txt は 33 行です。4 行ずつになっていない問題があるかもしれません。"),
                       QStringLiteral("Quendrilo-100.txt:33: エラー: この UTF-16 のファイルは長さが奇数バイトで、最後の 1 "
                                      "バイトが文字になりません（ファイルの終わりが欠けているかもしれません）。")};
    QTest::newRow("UTF-16, half a surrogate pair")
        << "surrogate" << 1
        << QStringList{QStringLiteral("Quendrilo-100.txt:6: エラー: この UTF-16 のファイルには、文字にならない 2 バイト"
                                      "（対になっていないサロゲート）があり、文字化けします（このような行が全部で 2 行）。")};
    QTest::newRow("UTF-16 without its byte-order mark")
        << "no mark" << 1
        << QStringList{QStringLiteral("Quendrilo-200.txt: エラー: このファイルは BOM（バイト順マーク）のない UTF-16"
                                      "（リトル エンディアン）のようです。クイズは BOM のない UTF-16 を読めず、文字化けします。"
                                      "BOM つきの UTF-16、UTF-8、Windows 日本語（Shift_JIS）のどれかで保存し直してください。")};
}

void TestQuizChecker::encodings()
{
    QFETCH(QString, damage);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);

    const QuizFolder folder;
    // Writes a file in whatever encoding it is given, despite the lambda's name.
    const auto utf16 = [&folder](const QString &name, common::TextEncoding encoding, const QStringList &lines) {
        writeFile(folder.dataPath(name), encodedText(lines, encoding));
    };
    const QStringList keyLines{QStringLiteral("%1%2%3").arg(101 + kCount1).arg(201 + kCount2).arg(301 + kCount3), kKeys1,
                               kKeys2, kKeys3};
    // 上 and 」 carry LF and CR bytes in UTF-16.
    QStringList beginner = questionLines(100, kCount1);
    beginner[1] = QStringLiteral("「上」でしょうか（1）");
    // Only "be" uses big-endian; every other damage works on little-endian bytes.
    const common::TextEncoding encoding =
        damage == QLatin1String("be") ? common::TextEncoding::Utf16BE : common::TextEncoding::Utf16LE;
    if (damage == QLatin1String("le") || damage == QLatin1String("be")) {
        utf16(QStringLiteral("Quendrilo-100.txt"), encoding, beginner);
        utf16(QStringLiteral("Quendrilo-200.txt"), encoding, questionLines(200, kCount2));
        utf16(QStringLiteral("Quendrilo-300.txt"), encoding, questionLines(300, kCount3));
        utf16(QStringLiteral("Quendrilo-xxx.txt"), encoding, keyLines);
    } else if (damage == QLatin1String("mixed")) {
        QByteArray bytes = encodedText(beginner, encoding);
        // Line 3's CR LF (the first after 「上」) loses its CR.
        const QByteArray lineEnd("\r\0\n\0", 4);
        const qsizetype third = bytes.indexOf(lineEnd, bytes.indexOf(lineEnd) + 4);
        bytes.remove(bytes.indexOf(lineEnd, third + 4), 2);
        writeFile(folder.dataPath(QStringLiteral("Quendrilo-100.txt")), bytes);
    } else if (damage == QLatin1String("odd")) {
        // One byte appended makes the length odd, so the last byte cannot form a UTF-16 unit.
        writeFile(folder.dataPath(QStringLiteral("Quendrilo-100.txt")), encodedText(beginner, encoding) + "x");
    } else if (damage == QLatin1String("surrogate")) {
        beginner[5] = QString(QChar(0xDC00)) + QStringLiteral("問");
        beginner[9] = QStringLiteral("問") + QChar(0xD800);
        utf16(QStringLiteral("Quendrilo-100.txt"), encoding, beginner);
    } else {
        // Dropping the first two bytes removes the byte-order mark and leaves bare little-endian
        // UTF-16.
        QByteArray bytes = encodedText(questionLines(200, kCount2), encoding);
        writeFile(folder.dataPath(QStringLiteral("Quendrilo-200.txt")), bytes.mid(2));
    }

    Run run = runChecker({folder.path()});
    if (damage == QLatin1String("no mark")) {
        // The quiz reads its lines wrong too, so more follows; but nothing
        // about line ends, which are not what they seem in such a file.
        QVERIFY(run.lines.filter(QStringLiteral("行末")).isEmpty());
        // "Quendrilo-200.txt: " with a space straight after the colon keeps only file-level
        // findings, discarding those with a line number.
        run.lines = run.lines.filter(QStringLiteral("Quendrilo-200.txt: "));
    }
    QCOMPARE(withoutWidths(run.lines), expected);
    QCOMPARE(run.exitCode, exitCode);

    // --summary names each file's encoding.
    if (damage == QLatin1String("le") || damage == QLatin1String("be")) {
        const QString name = damage == QLatin1String("le") ? QStringLiteral("UTF-16 リトル エンディアン（BOM つき）")
                                                           : QStringLiteral("UTF-16 ビッグ エンディアン（BOM つき）");
        // A second run with --summary prints one descriptive line per file; the beginner file has
        // 32 lines and the keys file 4.
        const Run summary = runChecker({QStringLiteral("--summary"), folder.path()});
        QVERIFY2(summary.lines.contains(QStringLiteral("Quendrilo-100.txt: %1、行末 CR LF、32 行").arg(name)),
                 qPrintable(summary.lines.join(QLatin1Char('\n'))));
        QVERIFY(summary.lines.contains(QStringLiteral("Quendrilo-xxx.txt: %1、行末 CR LF、4 行").arg(name)));
    }
}

void TestQuizChecker::everyFindingOnItsOwnLine()
{
    // Characters that would cut a line (U+0000), end it (NEL, the line
    // separator), move the cursor (ESC) or turn the text around (RLO) are
    // shown as what they are, and every finding stays on its own line.
    const QuizFolder folder;
    const QString hidden = QString(QChar(0x0000)) + QChar(0x001B) + QStringLiteral("[2J") + QChar(0x0085) + QChar(0x2028)
        + QChar(0x202E);
    QStringList beginner = questionLines(100, kCount1);
    // Twenty wide characters make each of these lines too wide, so each yields a finding that
    // quotes the line with its hidden characters.
    beginner[0] = hidden + QStringLiteral("あ").repeated(20);
    beginner[4] = QStringLiteral("い").repeated(20) + QChar(0x0007);
    // The same findings are expected whether the file is UTF-8 or UTF-16, so escaping does not
    // depend on the encoding.
    for (const common::TextEncoding encoding : {common::TextEncoding::Utf8, common::TextEncoding::Utf16LE}) {
        writeFile(folder.dataPath(QStringLiteral("Quendrilo-100.txt")), encodedText(beginner, encoding));
        // A NUL inside the end numbers must also be escaped as <U+0000> in the finding that quotes
        // them.
        folder.writeKeys({QStringLiteral("1") + QChar(0) + QStringLiteral("9207306"), kKeys1, kKeys2, kKeys3});
        const Run run = runChecker({folder.path()});
        // Each hidden character appears as <U+XXXX> while the plain "[2J" stays literal; exactly
        // three entries prove no finding was split or joined.
        QCOMPARE(withoutWidths(run.lines),
                 (QStringList{
                     QStringLiteral("Quendrilo-xxx.txt:1: エラー: 終わりの番号「1<U+0000>9207306」が読めません。3 けたの数を"
                                    "三つ（初級 102～200、中級 202～300、上級 302～400）続けて書いてください。"),
                     QStringLiteral("Quendrilo-100.txt:1: エラー: 問題 101 のこの行は幅 N px で、問題の欄（N px）に入りません:"
                                    "「<U+0000><U+001B>[2J<U+0085><U+2028><U+202E>")
                         + QStringLiteral("あ").repeated(20) + QStringLiteral("」"),
                     QStringLiteral("Quendrilo-100.txt:5: エラー: 問題 102 のこの行は幅 N px で、問題の欄（N px）に入りません:「")
                         + QStringLiteral("い").repeated(20) + QStringLiteral("<U+0007>」"),
                 }));
        QCOMPARE(run.exitCode, 1);
    }
}

void TestQuizChecker::keyOrder_data()
{
    QTest::addColumn<QString>("keys"); // 初級's, 40 questions
    QTest::addColumn<QStringList>("expected");

    const QString advice = QStringLiteral("答えの順番を入れ替えてください。");
    const QString place = QStringLiteral("Quendrilo-xxx.txt:2: 警告: ");
    const QString chanceRuns = QStringLiteral("答えをでたらめに並べると、最も長い続きは 3～8 問になるのが普通です。");
    // Builds the warning for the count of answers equal to the one before; `rule` is the guess
    // that the count makes pay off.
    const auto repeats = [&](int count, const QString &rule) {
        return place + QStringLiteral("初級の答えの並び（40 問）で、前の問題と同じ答えになるのが %1 回あります。"
                                      "答えをでたらめに並べると平均 19.0 回で、15～23 回になるのが普通です。「%2」と答える"
                                      "だけで当たりやすいので、")
                           .arg(count)
                           .arg(rule)
            + advice;
    };

    // Runs of varying length and a repeat count inside 15 to 23 raise no warning.
    QTest::newRow("like chance") << QStringLiteral("1101001110010001101100101001110100011010") << QStringList();
    // Twenty "10" pairs have no repeats and no run longer than 1, so both the repeat and the run
    // warning appear.
    QTest::newRow("alternating")
        << QStringLiteral("10").repeated(20)
        << QStringList{repeats(0, QStringLiteral("前の問題と違う答え")),
                       place + QStringLiteral("初級の答えの並びには、同じ答えが続く所が一つもありません（どの答えも 1 問ずつ）。")
                           + chanceRuns + QStringLiteral("どの問題の答えも前の問題と違うと分かってしまうので、") + advice};
    // Repeats as chance makes them, but never three alike: the answer after
    // two alike is known.
    QTest::newRow("in pairs")
        << QStringLiteral("1100").repeated(10)
        << QStringList{place + QStringLiteral("初級の答えの並びで、同じ答えが続くのは長くても 2 問です。") + chanceRuns
                       + QStringLiteral("同じ答えが 2 問続いたら次はほかの答えだと分かってしまうので、") + advice};
    // Four runs of ten give 4 × 9 = 36 repeats, and the longest run is 10, above the usual 3 to 8.
    QTest::newRow("long runs")
        << QStringLiteral("1111111111000000000011111111110000000000")
        << QStringList{repeats(36, QStringLiteral("前の問題と同じ答え")),
                       place + QStringLiteral("初級の答えの並びに、同じ答えが 10 問続く所があります。") + chanceRuns
                           + QStringLiteral("長い続きの中では「前の問題と同じ答え」と答えるだけで当たるので、") + advice};
}

void TestQuizChecker::keyOrder()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);

    const QuizFolder folder;
    writeBeginnerKeys(folder, keys);
    const Run run = runChecker({folder.path()});
    // Compared without masking widths; no key-order message mentions a width.
    QCOMPARE(run.lines, expected);
    // Warnings alone are enough for status 1; only a run without output exits 0.
    QCOMPARE(run.exitCode, expected.isEmpty() ? 0 : 1);

    const Run summary = runChecker({QStringLiteral("--summary"), folder.path()});
    // Exactly one summary line must carry the beginner key-order figures.
    const QStringList figures = summary.lines.filter(QStringLiteral("初級: 答えの並び 40 問: "));
    QCOMPARE(figures.size(), 1);
    // The longest run the summary prints must agree with keyOrderFigures from the quiz's own
    // key-order code.
    QVERIFY2(figures.first().endsWith(QStringLiteral("（でたらめな並びなら平均 19.0 回、15～23 回）、同じ答えが続く最も長い所 "
                                                     "%1 問（3～8 問）")
                                          .arg(keyOrderFigures(keys).longestRun)),
             qPrintable(figures.first()));
}

void TestQuizChecker::withoutFolderChecksWhatTheQuizReads()
{
    // The temporary folder serves as XDG_DATA_HOME, so the user's own question folder lies under
    // it and the real one is never touched.
    const QTemporaryDir data;
    const QString shipped = QStringLiteral(SUITE_DIR "/Quendriloその２");
    const QString own = data.path() + QStringLiteral("/fennowick/Quendriloその２");

    // No folder of the user's own: the questions next to the program.
    Run run = runChecker({}, data.path());
    // Without a folder argument the first line names the folder checked and where it came from;
    // here the shipped questions pass cleanly.
    QCOMPARE(run.lines, QStringList{QStringLiteral("調べるフォルダー: %1（プログラムと一緒の問題。自分の問題のフォルダーは "
                                                   "quendrilo-check --init で作れます）")
                                        .arg(shipped)});
    QCOMPARE(run.exitCode, 0);

    // The user's own folder once there is one, broken here.
    const QuizFolder folder;
    QVERIFY(QDir().mkpath(own));
    // Copies every file of a fresh fixture into the own folder, which then takes precedence over
    // the shipped one.
    for (const auto &[name, bytes] : quizFiles(folder.dataPath(QString())).asKeyValueRange())
        writeFile(own + QLatin1Char('/') + name, bytes);
    // With one level file gone, the own folder is checked and reported broken rather than falling
    // back to the shipped questions.
    QVERIFY(QFile::remove(own + QStringLiteral("/Quendrilo-300.txt")));
    run = runChecker({}, data.path());
    QCOMPARE(run.lines, (QStringList{QStringLiteral("調べるフォルダー: %1（自分の問題のフォルダー）").arg(own),
                                     QStringLiteral("Quendrilo-300.txt: エラー: ファイルがありません。")}));
    QCOMPARE(run.exitCode, 1);

    // An empty one cannot be read as a question folder.
    QVERIFY(QDir(own).removeRecursively() && QDir().mkpath(own));
    run = runChecker({}, data.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.lines.first(), QStringLiteral("調べるフォルダー: %1（自分の問題のフォルダー）").arg(own));

    // A folder given is checked, whatever the user's own holds.
    run = runChecker({shipped}, data.path());
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.exitCode, 0);
}

void TestQuizChecker::initMakesTheOwnFolder()
{
    const QTemporaryDir data;
    const QString shipped = QStringLiteral(SUITE_DIR "/Quendriloその２");
    const QString own = data.path() + QStringLiteral("/fennowick/Quendriloその２");

    // --init without a folder copies the shipped questions into the own folder, reports the path
    // on its own line and writes nothing to standard error.
    const Run run = runChecker({QStringLiteral("--init")}, data.path());
    QCOMPARE(run.lines, (QStringList{QStringLiteral("自分の問題のフォルダーを作り、プログラムと一緒の問題を写しました:"), own,
                                     QStringLiteral("このフォルダーのファイルを書き換えると、クイズはここにある問題を使います。"
                                                    "書き換えたら quendrilo-check で確かめてください。")}));
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.exitCode, 0);
    // A copy of every file the quiz reads, and nothing beside it.
    const QMap<QString, QByteArray> copied = quizFiles(own);
    QCOMPARE(copied, quizFiles(shipped));
    // Five quiz files are copied; the listing below, hidden entries included, shows nothing else
    // was left beside the new folder.
    QCOMPARE(copied.size(), 5);
    QCOMPARE(QDir(data.path() + QStringLiteral("/fennowick")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Quendriloその２")});

    // From now on it is the folder checked, and clean as the shipped one.
    const Run check = runChecker({}, data.path());
    QCOMPARE(check.lines, QStringList{QStringLiteral("調べるフォルダー: %1（自分の問題のフォルダー）").arg(own)});
    QCOMPARE(check.exitCode, 0);
}

void TestQuizChecker::initLeavesAnExistingFolder()
{
    const QTemporaryDir data;
    const QString own = data.path() + QStringLiteral("/fennowick/Quendriloその２");
    // A first --init creates the folder that the second call must then leave alone.
    QVERIFY(runChecker({QStringLiteral("--init")}, data.path()).exitCode == 0);
    // The teacher's work, and a file of their own.
    writeFile(own + QStringLiteral("/Quendrilo-100.txt"), windowsText({QStringLiteral("先生の問題")}));
    writeFile(own + QStringLiteral("/メモ.txt"), QByteArray("memo"));
    const QMap<QString, QByteArray> before = quizFiles(own);

    const Run run = runChecker({QStringLiteral("--init")}, data.path());
    QCOMPARE(run.lines, (QStringList{QStringLiteral("自分の問題のフォルダーはもうあります。何も写さず、そのままにしました:"),
                                     own}));
    // Refusing to overwrite is reported with status 1, and every file keeps its bytes.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(quizFiles(own), before);
}

void TestQuizChecker::initWhereNoFolderCanBeMade()
{
    // The data folder is a file: no folder can be made in it, even by the
    // administrator.
    const QTemporaryDir dir;
    // XDG_DATA_HOME is pointed at a regular file, so no folder can be created beneath it.
    const QString data = dir.filePath(QStringLiteral("data"));
    writeFile(data, QByteArray("a file"));

    const Run run = runChecker({QStringLiteral("--init")}, data);
    // Status 2 with nothing on standard output; both error lines go to standard error, naming the
    // target folder first and then the first one that could not be made.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.errors,
             (QStringList{QStringLiteral("自分の問題のフォルダーを作れませんでした: %1/fennowick/Quendriloその２").arg(data),
                          QStringLiteral("フォルダー %1/fennowick を作れません。").arg(data)}));
    // The file in the way is left unchanged.
    QCOMPARE(bytesOf(data), QByteArray("a file"));
}

QTEST_MAIN(TestQuizChecker)
#include "tst_checker.moc"
