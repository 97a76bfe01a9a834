// The key-order rules: the figures of a key order, and the ranges a level's
// repeats and longest run must keep to, which must be those the question
// maker (tools/quizdata/make-quizdata.py) holds the shipped questions to.
// The maker is asked for its ranges on the spot, for a table of levels.

#include "quiz/keyorder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace quendrilo;

class TestQuizKeyOrder final : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void rangesAsTheQuestionMakerHasThem();
};

void TestQuizKeyOrder::figures_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("longestRun");
    QTest::addColumn<bool>("repeatsLikeChance");
    QTest::addColumn<bool>("runLikeChance");

    QTest::newRow("empty") << "" << 0 << 0 << true << true;
    QTest::newRow("one question") << "1" << 0 << 1 << true << true;
    QTest::newRow("all alike") << "1111" << 3 << 4 << true << true; // no other order of them
    // Twenty Ｏ and twenty ×.
    QTest::newRow("alternating") << QStringLiteral("10").repeated(20) << 0 << 1 << false << false;
    QTest::newRow("in pairs") << QStringLiteral("1100").repeated(10) << 20 << 2 << true << false;
    QTest::newRow("two blocks") << QString(20, QLatin1Char('1')) + QString(20, QLatin1Char('0')) << 38 << 20 << false
                                << false;
    QTest::newRow("like chance") << "1101001110010001101100101001110100011010" << 16 << 3 << true << true;
    QTest::newRow("three choices going round") << QStringLiteral("123").repeated(15) << 0 << 1 << false << false;
    // The shipped 上級 order.
    QTest::newRow("shipped advanced")
        << "113332333112121233211213223121132331312322221" << 14 << 4 << true << true;
}

void TestQuizKeyOrder::figures()
{
    QFETCH(QString, keys);
    QFETCH(int, repeats);
    QFETCH(int, longestRun);
    QFETCH(bool, repeatsLikeChance);
    QFETCH(bool, runLikeChance);

    const KeyOrderFigures figures = keyOrderFigures(keys);
    QCOMPARE(figures.answers, int(keys.size()));
    QCOMPARE(figures.repeats, repeats);
    QCOMPARE(figures.longestRun, longestRun);
    QCOMPARE(figures.repeatsLikeChance(), repeatsLikeChance);
    QCOMPARE(figures.longestRunLikeChance(), runLikeChance);
}

void TestQuizKeyOrder::rangesAsTheQuestionMakerHasThem()
{
    // Levels of every kind: the shipped ones, tiny ones, lopsided ones, the
    // largest, and counts where a share lies exactly on a tail's edge.
    const QList<QList<int>> levels{
        {32, 32}, {26, 26}, {15, 15, 15}, {1}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {2, 2, 2}, {2, 2, 1}, {5, 5},
        {2, 4}, {7}, {1, 1, 1}, {3, 1}, {10, 2}, {20, 20}, {30, 3}, {50, 49}, {20, 15, 10},
        {97, 1, 1}, {98, 1}, {40, 5, 1}, {12, 11, 10}, {6, 6}, {8, 1, 1}, {7, 1}, {5, 3}, {6, 2}, {3, 3, 2},
        {4, 2, 2}, {0, 5, 5},
    };
    QStringList arguments;
    for (const QList<int> &counts : levels) {
        QStringList numbers;
        for (const int c : counts)
            numbers << QString::number(c);
        arguments << numbers.join(QLatin1Char(','));
    }
    // The maker's own functions, loaded from its file.
    const QString script = QStringLiteral(
        "import importlib.machinery, sys, types\n"
        "loader = importlib.machinery.SourceFileLoader('maker', sys.argv[1])\n"
        "maker = types.ModuleType('maker')\n"
        "maker.__file__ = sys.argv[1]\n"
        "sys.modules['maker'] = maker\n"
        "loader.exec_module(maker)\n"
        "for level in sys.argv[2:]:\n"
        "    counts = [int(c) for c in level.split(',')]\n"
        "    (rl, rh), (ul, uh), by = maker.random_order_ranges(counts)\n"
        "    mean = sum(r * n for r, n in by.items()) / sum(by.values())\n"
        "    print(rl, rh, ul, uh, '%.6f' % mean)\n");
    QProcess python;
    python.start(QStringLiteral(PYTHON3_EXECUTABLE),
                 QStringList{QStringLiteral("-c"), script, QStringLiteral(QUIZDATA_DIR "/make-quizdata.py")} + arguments);
    QVERIFY(python.waitForFinished(300000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), levels.size());

    for (int i = 0; i < levels.size(); ++i) {
        const RandomOrderRanges ranges = randomOrderRanges(levels[i]);
        const QString ours = QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(ranges.repeatLow)
                                 .arg(ranges.repeatHigh)
                                 .arg(ranges.runLow)
                                 .arg(ranges.runHigh)
                                 .arg(QString::number(ranges.expectedRepeats, 'f', 6));
        QCOMPARE(QStringLiteral("%1: %2").arg(arguments[i], ours), QStringLiteral("%1: %2").arg(arguments[i], lines[i]));
    }
}

QTEST_MAIN(TestQuizKeyOrder)
#include "tst_keyorder.moc"
