// The quiz's engine without a window: the order of questions across rounds
// and runs, the wraps at the end numbers, judging and the score, the start-up
// count and greeting, and the record the settings store keeps.

#include "quiz/about.h"
#include "quiz/round.h"

#include "common/settingsstore.h"

#include <QFile>
#include <QTest>

using namespace quendrilo;

namespace {

// End numbers of 8, 6 and 5 questions, as the window tests' folder has.
const QList<int> kSmallEnds{109, 207, 306};

AnswerKeys keys(const QList<int> &ends, const QString &line1 = QStringLiteral("10110100"),
                const QString &line2 = QStringLiteral("010110"), const QString &line3 = QStringLiteral("12312"))
{
    AnswerKeys keys;
    keys.keyLines = {QStringLiteral("%1%2%3\r\n").arg(ends[0]).arg(ends[1]).arg(ends[2]), line1 + QStringLiteral("\r\n"),
                     line2 + QStringLiteral("\r\n"), line3 + QStringLiteral("\r\n")};
    keys.levelEnd = {0, ends[0], ends[1], ends[2]};
    return keys;
}

QuizRecord stored(int beginner, int intermediate, int advanced, int count = 3, int version = versionNumber())
{
    QuizRecord record;
    record.beginnerNo = beginner;
    record.intermediateNo = intermediate;
    record.advancedNo = advanced;
    record.useCount = count;
    record.lastVersion = version;
    return record;
}

Round started(const QuizRecord &record, const QList<int> &ends = kSmallEnds)
{
    Round round(record);
    round.setKeys(keys(ends));
    return round;
}

} // namespace

class TestRound final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void questionOrder_data();
    void questionOrder();
    void roundEnd();
    void score_data();
    void score();
    void judging_data();
    void judging();
    void unreadableQuestionRestartsTheRound_data();
    void unreadableQuestionRestartsTheRound();
    void soundSwitch();
    void startUp_data();
    void startUp();
    void storedRecord();
};

void TestRound::cleanup()
{
    QFile::remove(common::SettingsStore().filePath());
}

void TestRound::questionOrder_data()
{
    QTest::addColumn<QuizRecord>("record");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<int>>("questions"); // round after round
    QTest::addColumn<QList<int>>("reached");   // the three stored numbers after them

    QTest::newRow("first run")
        << QuizRecord{} << kSmallEnds
        << QList<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304}
        << QList<int>{107, 206, 305};
    // Each completed round passes over one 初級 question; every level wraps
    // at its end number.
    QTest::newRow("second round wraps")
        << stored(107, 206, 305) << kSmallEnds
        << QList<int>{108, 101, 102, 103, 104, 105, 206, 201, 202, 203, 204, 305, 301, 302, 303}
        << QList<int>{106, 205, 304};
    QTest::newRow("wraps at 151, 241, 331")
        << stored(149, 240, 330) << QList<int>{151, 241, 331}
        << QList<int>{150, 101, 102, 103, 104, 105, 240, 201, 202, 203, 204, 330, 301, 302, 303}
        << QList<int>{106, 205, 304};
    // Closed in the middle of 中級: that level starts with the question on
    // screen again.
    QTest::newRow("closed mid 中級")
        << stored(107, 202, 301) << kSmallEnds
        << QList<int>{108, 101, 102, 103, 104, 105, 202, 203, 204, 205, 206, 301, 302, 303, 304}
        << QList<int>{106, 201, 305};
    // Numbers left by longer question files restart their levels.
    QTest::newRow("stored numbers beyond the files")
        << stored(150, 240, 399) << kSmallEnds
        << QList<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304}
        << QList<int>{107, 206, 305};
    QTest::newRow("two rounds from the first run")
        << QuizRecord{} << kSmallEnds
        << QList<int>{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304,
                      108, 101, 102, 103, 104, 105, 206, 201, 202, 203, 204, 305, 301, 302, 303}
        << QList<int>{106, 205, 304};
}

void TestRound::questionOrder()
{
    QFETCH(QuizRecord, record);
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, questions);
    QFETCH(QList<int>, reached);

    Round round = started(record, ends);
    for (int i = 0; i < questions.size(); ++i) {
        const int roundStep = i % 15 + 1;
        const Round::Step step = round.next();
        QVERIFY(!step.roundEnd);
        QCOMPARE(step.roundStep, roundStep);
        QCOMPARE(step.questionNo, questions[i]);
        QCOMPARE(step.level, roundStep <= 6 ? 1 : roundStep <= 11 ? 2 : 3);
        QCOMPARE(round.questionNo(), questions[i]);
        QCOMPARE(round.levelBase(), 100 * step.level);
        // The level being asked holds the number on screen.
        QCOMPARE(round.record().reached(step.level), questions[i]);
        if (roundStep == 15)
            QVERIFY(round.next().roundEnd);
    }
    QCOMPARE((QList<int>{round.record().beginnerNo, round.record().intermediateNo, round.record().advancedNo}),
             reached);
}

void TestRound::roundEnd()
{
    Round round = started(QuizRecord{});
    for (int i = 0; i < 15; ++i)
        round.next();
    QCOMPARE(round.roundStep(), 16);
    const Round::Step end = round.next();
    QVERIFY(end.roundEnd);
    QCOMPARE(end.roundStep, 16);
    QCOMPARE(round.roundStep(), 1);
    QCOMPARE(round.score(), 0);
    // The next round counts on from the stored 初級 number.
    QCOMPARE(round.questionNo(), round.record().beginnerNo);
    const Round::Step first = round.next();
    QCOMPARE(first.roundStep, 1);
    QCOMPARE(first.questionNo, 108);
}

void TestRound::score_data()
{
    QTest::addColumn<QList<int>>("rightSteps"); // round steps answered right; the rest wrong
    QTest::addColumn<int>("percentage");

    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("one, the rest skipped") << QList<int>{3} << 7;
    QTest::newRow("seven") << QList<int>{1, 2, 3, 4, 5, 6, 7} << 47;
    QTest::newRow("one per level") << QList<int>{6, 7, 15} << 20;
    QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 100;
}

void TestRound::score()
{
    QFETCH(QList<int>, rightSteps);
    QFETCH(int, percentage);

    // The fixture's keys: 101 is Ｏ, 102 ×, …; 上級 answers 1, 2, 3, 1, 2.
    const QString beginner = QStringLiteral("10110100");
    const QString intermediate = QStringLiteral("010110");
    const QString advanced = QStringLiteral("12312");
    Round round = started(QuizRecord{});
    for (int roundStep = 1; roundStep <= 15; ++roundStep) {
        const Round::Step step = round.next();
        const int k = step.questionNo % 100;
        const QString &line = step.level == 1 ? beginner : step.level == 2 ? intermediate : advanced;
        const int key = line.at(k - 1).digitValue();
        if (rightSteps.contains(roundStep)) {
            round.count(round.judge(key));
        } else if (roundStep % 2 == 0) {
            // A wrong answer scores nothing; odd steps are skipped unanswered.
            const int wrong = step.level < 3 ? 1 - key : key % 3 + 1;
            round.count(round.judge(wrong));
        }
    }
    QCOMPARE(round.score(), rightSteps.size());
    const Round::Step end = round.next();
    QVERIFY(end.roundEnd);
    QCOMPARE(end.percentage, percentage);
}

void TestRound::judging_data()
{
    QTest::addColumn<int>("steps");  // questions shown to reach the one judged
    QTest::addColumn<QString>("key"); // its level's key line
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("correct");

    QTest::newRow("Ｏ on a Ｏ question") << 1 << "10110100" << 1 << true;
    QTest::newRow("× on a Ｏ question") << 1 << "10110100" << 0 << false;
    QTest::newRow("× on a × question") << 2 << "10110100" << 0 << true;
    QTest::newRow("中級 Ｏ on a × question") << 7 << "010110" << 1 << false;
    QTest::newRow("中級 × on a × question") << 7 << "010110" << 0 << true;
    QTest::newRow("choice １ right") << 12 << "12312" << 1 << true;
    QTest::newRow("choice ２ on a １ question") << 12 << "12312" << 2 << false;
    QTest::newRow("choice ３ right") << 14 << "12312" << 3 << true;
    // Only a key file that lacks no digit is accepted at start-up; any other
    // key character matches no answer.
    QTest::newRow("key beyond its line") << 12 << "" << 1 << false;
    QTest::newRow("key that is no digit") << 12 << "x" << 1 << false;
}

void TestRound::judging()
{
    QFETCH(int, steps);
    QFETCH(QString, key);
    QFETCH(int, answer);
    QFETCH(bool, correct);

    AnswerKeys answerKeys = keys(kSmallEnds);
    answerKeys.keyLines[(steps <= 6 ? 1 : steps <= 11 ? 2 : 3)] = key + QStringLiteral("\r\n");
    Round round{QuizRecord{}};
    round.setKeys(answerKeys);
    for (int i = 0; i < steps; ++i)
        round.next();

    const Round::Judgement judgement = round.judge(answer);
    QCOMPARE(judgement.correct, correct);
    QCOMPARE(judgement.sound, QString()); // a first run has sound off
    QCOMPARE(round.score(), 0);           // judging alone scores nothing
    round.count(judgement);
    QCOMPARE(round.score(), correct ? 1 : 0);
    QCOMPARE(round.roundStep(), steps + 1);
}

void TestRound::unreadableQuestionRestartsTheRound_data()
{
    QTest::addColumn<QuizRecord>("record");
    QTest::addColumn<int>("failingStep");     // the round step whose file fails
    QTest::addColumn<int>("failedQuestion");  // the question it was to show
    QTest::addColumn<int>("restartQuestion"); // the first question of the round after it

    // A first run asks 101-106 and stores 107 on leaving 初級; the next round
    // counts on from there, as after a round's end.
    QTest::newRow("中級 file, first run") << QuizRecord{} << 7 << 201 << 108;
    QTest::newRow("中級 file, its last step") << QuizRecord{} << 11 << 205 << 108;
    QTest::newRow("上級 file, first run") << QuizRecord{} << 12 << 301 << 108;
    QTest::newRow("上級 file, the last step") << QuizRecord{} << 15 << 304 << 108;
    // 105-108 and, wrapped, 101-102 are asked; 103 is stored.
    QTest::newRow("中級 file, after a wrap") << stored(104, 203, 302) << 7 << 203 << 104;
    QTest::newRow("上級 file, after a wrap") << stored(104, 203, 302) << 12 << 302 << 104;
    // In 初級 itself the round counts on from the question on screen.
    QTest::newRow("初級 file, first step") << QuizRecord{} << 1 << 101 << 102;
    QTest::newRow("初級 file, last step") << stored(104, 203, 302) << 6 << 102 << 103;
    QTest::newRow("初級 file, at the level's end") << stored(107, 203, 302) << 1 << 108 << 101;
}

void TestRound::unreadableQuestionRestartsTheRound()
{
    QFETCH(QuizRecord, record);
    QFETCH(int, failingStep);
    QFETCH(int, failedQuestion);
    QFETCH(int, restartQuestion);

    Round round = started(record);
    for (int i = 1; i < failingStep; ++i) {
        round.next();
        round.count(round.judge(1)); // Ｏ and １ score on some questions
    }
    QVERIFY(failingStep == 1 || round.score() > 0);
    const Round::Step failed = round.next();
    QCOMPARE(failed.questionNo, failedQuestion);
    const int storedBeginner = round.record().beginnerNo;
    round.questionUnreadable();
    QCOMPARE(round.roundStep(), 1);
    QCOMPARE(round.score(), 0);
    // The 初級 place is kept, not set back to the level's first question.
    QCOMPARE(round.record().beginnerNo, storedBeginner);

    const Round::Step step = round.next();
    QCOMPARE(step.roundStep, 1);
    QCOMPARE(step.level, 1);
    QCOMPARE(step.questionNo, restartQuestion);
    QCOMPARE(round.record().beginnerNo, restartQuestion);

    // Past 初級, the same question as the round after a completed one.
    if (failingStep > kBeginnerSteps) {
        Round completed = started(record);
        for (int i = 0; i < kRoundLength; ++i)
            completed.next();
        QVERIFY(completed.next().roundEnd);
        QCOMPARE(completed.next().questionNo, restartQuestion);
    }
}

void TestRound::soundSwitch()
{
    Round round = started(QuizRecord{});
    QVERIFY(!round.soundOn());
    QVERIFY(round.toggleSound());
    QCOMPARE(round.record().soundOn, 1);
    round.next(); // 101, key Ｏ
    QCOMPARE(round.judge(1).sound, QStringLiteral("PINPON.WAV"));
    QCOMPARE(round.judge(0).sound, QStringLiteral("PASS.WAV"));
    QVERIFY(!round.toggleSound());
    QCOMPARE(round.record().soundOn, 0);
    QCOMPARE(round.judge(1).sound, QString());
}

void TestRound::startUp_data()
{
    QTest::addColumn<QuizRecord>("record");
    QTest::addColumn<QString>("greeting"); // a piece of it, or empty for none
    QTest::addColumn<int>("count");        // the use count after the start
    QTest::addColumn<int>("questionNo");

    const int current = versionNumber();
    const QString newest = QStringLiteral("最新の") + versionText() + QStringLiteral("です");
    const QString notNewest = QStringLiteral("で、最新のものではありません");

    QTest::newRow("first run") << QuizRecord{} << newest << 1 << 100;
    QTest::newRow("same version again") << stored(104, 203, 302, 3) << QString() << 4 << 104;
    QTest::newRow("newer version restarts the count") << stored(104, 203, 302, 5, current - 1) << newest << 1 << 104;
    QTest::newRow("count 0 greets as newest") << stored(104, 203, 302, 0) << newest << 1 << 104;
    QTest::newRow("older version keeps the count") << stored(104, 203, 302, 5, current + 1) << notNewest << 6 << 104;
    QTest::newRow("version 30003 is 303") << stored(104, 203, 302, 5, 30003) << newest << 1 << 104;
    QTest::newRow("eleventh start") << stored(104, 203, 302, 10) << QStringLiteral("10回に達しました") << 11 << 104;
    QTest::newRow("21st start") << stored(104, 203, 302, 20) << QStringLiteral("20回に達しました") << 21 << 104;
    QTest::newRow("count at its largest") << stored(104, 203, 302, 32767) << QString() << 32767 << 104;
}

void TestRound::startUp()
{
    QFETCH(QuizRecord, record);
    QFETCH(QString, greeting);
    QFETCH(int, count);
    QFETCH(int, questionNo);

    const Round round(record);
    QCOMPARE(round.greeting().has_value(), !greeting.isEmpty());
    if (!greeting.isEmpty())
        QVERIFY2(round.greeting()->contains(greeting), qPrintable(*round.greeting()));
    QCOMPARE(round.record().useCount, count);
    QCOMPARE(round.questionNo(), questionNo);
    QCOMPARE(round.roundStep(), 1);
    QCOMPARE(round.score(), 0);
    if (record.beginnerNo == 0) {
        QCOMPARE((QList<int>{round.record().beginnerNo, round.record().intermediateNo, round.record().advancedNo,
                             round.record().soundOn}),
                 (QList<int>{101, 201, 301, 0}));
    }
}

void TestRound::storedRecord()
{
    // A first run closed at once stores 101, 201, 301, 0, 1 and this version.
    const Round firstRun{readQuizRecord(common::SettingsStore())};
    common::SettingsStore store;
    QVERIFY(writeQuizRecord(store, firstRun.recordToStore()));
    QStringList texts;
    for (int key = 1; key <= 8; ++key) {
        const QString section = key <= 4 ? QStringLiteral("kiroku2") : QStringLiteral("kiroku213");
        texts << common::SettingsStore().read(section, QString::number(key), QStringLiteral("absent"));
    }
    QCOMPARE(texts, (QStringList{"101", "201", "301", "0", "1", QString::number(versionNumber()), "0", "0"}));

    // Every field goes to its own key and comes back.
    const QuizRecord record{104, 203, 302, 1, 12, 305, 7, 8};
    QVERIFY(writeQuizRecord(store, record));
    QCOMPARE(readQuizRecord(common::SettingsStore()), record);
    for (int key = 1; key <= 8; ++key)
        QCOMPARE(record.byKey(key), QList<int>({104, 203, 302, 1, 12, 305, 7, 8}).at(key - 1));
}

QTEST_GUILESS_MAIN(TestRound)
#include "tst_round.moc"
