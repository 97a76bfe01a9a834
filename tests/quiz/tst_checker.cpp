// quendrilo-check, the checker for question authors, run as a program on
// small broken folders: the lines it prints, its exit status, and a width
// limit that agrees with the quiz's own question box.

#include "quizfixture.h"

#include "quiz/quizwindow.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace quendrilo;
using namespace quiztest;

namespace {

struct Run
{
    int exitCode = -1;
    QStringList lines;
};

Run runChecker(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUENDRILO_CHECK), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    Run run;
    run.exitCode = process.exitCode();
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// Widths depend on the installed font; the findings themselves do not.
QStringList withoutWidths(QStringList lines)
{
    static const QRegularExpression width(QStringLiteral("\\d+ px"));
    for (QString &line : lines)
        line.replace(width, QStringLiteral("N px"));
    return lines;
}

} // namespace

class TestQuizChecker final : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void widthLimitIsTheQuestionBox();
};

void TestQuizChecker::findings_data()
{
    QTest::addColumn<QStringList>("arguments"); // "{empty}" stands for an empty folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("expected");

    const QString fixtures = QStringLiteral(TEST_SOURCE_DIR "/fixtures/quizcheck/");
    const QString windowsNote = QStringLiteral(
        "ファイル全体が Windows 日本語として読まれ、文字化けします（このような行が全部で 1 行）。"
        "ファイル全体を一つの文字コードで保存してください。");
    const QString balanceAdvice = QStringLiteral("40～60 % にしてください");
    const QString choiceAdvice = QStringLiteral("どれも 25～45 % にしてください");
    const QString numberQuestions = QStringLiteral("（問題 301, 302, 303, 304, 305, 306）。");

    QTest::newRow("clean, UTF-8 with LF") << QStringList{fixtures + QStringLiteral("clean")} << 0 << QStringList();
    // Pointed at the program's folder, it checks the quiz's folder inside.
    QTest::newRow("program folder") << QStringList{QStringLiteral(SUITE_DIR)} << 0 << QStringList();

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

    const QString missing = fixtures + QStringLiteral("no-such-folder");
    QTest::newRow("no such folder") << QStringList{missing} << 2
                                    << QStringList{missing + QStringLiteral(": エラー: フォルダーを読めません。")};
    QTest::newRow("no quiz files") << QStringList{QStringLiteral("{empty}")} << 2
                                   << QStringList{QStringLiteral(
                                          "{empty}: エラー: クイズのファイル（Quendrilo-xxx.txt など）が一つもありません。")};
    QTest::newRow("no folder given") << QStringList() << 2 << QStringList();
}

void TestQuizChecker::findings()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, expected);

    const QTemporaryDir empty;
    arguments.replaceInStrings(QStringLiteral("{empty}"), empty.path());
    expected.replaceInStrings(QStringLiteral("{empty}"), empty.path());

    const Run run = runChecker(arguments);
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
    for (const QString &unit : {QStringLiteral("漢"), QStringLiteral("あ"), QStringLiteral("ア"), QStringLiteral("Ｗ"),
                                QStringLiteral("ｱ"), QStringLiteral("i"), QStringLiteral("W"), QStringLiteral("、")}) {
        for (int n = 1; n <= 40; ++n)
            lines << unit.repeated(n);
    }
    while (lines.size() % kLinesPerQuestion != 0)
        lines << QString();
    const int count = int(lines.size()) / kLinesPerQuestion;
    QVERIFY(count <= 99);
    writeFile(folder.dataPath(QStringLiteral("Quendrilo-100.txt")), windowsText(lines));
    folder.writeKeys({QStringLiteral("%1%2%3").arg(101 + count).arg(201 + kCount2).arg(301 + kCount3),
                      QStringLiteral("10").repeated(count).left(count), kKeys2, kKeys3});

    const Run run = runChecker({folder.path()});
    QCOMPARE(run.exitCode, 1); // the balance of a made-up level is off too
    QSet<int> tooWide;
    static const QRegularExpression finding(QStringLiteral("^Quendrilo-100\\.txt:(\\d+): エラー: .*幅"));
    for (const QString &line : run.lines) {
        const QRegularExpressionMatch m = finding.match(line);
        if (m.hasMatch())
            tooWide.insert(m.captured(1).toInt());
    }

    QuizWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSet<int> wrapped;
    for (int i = 0; i < lines.size(); ++i) {
        window.questionBox->setPlainText(lines[i]);
        if (window.questionBox->document()->firstBlock().layout()->lineCount() > 1)
            wrapped.insert(i + 1);
    }
    QVERIFY(!wrapped.isEmpty());
    QVERIFY(wrapped.size() < lines.size() - 10);
    QCOMPARE(tooWide, wrapped);
}

QTEST_MAIN(TestQuizChecker)
#include "tst_checker.moc"
