// The drill's engine without a window: problems and their answers, judging
// replies as text, the tally and the score line, ending early, skipping with
// the operation button, the display timer, the problem counts a drill
// withdraws, and the restart when the window becomes active again. The
// session draws with the drill's working copy of the settings keeper.

#include "drill/session.h"

#include <QTest>

#include <deque>

using namespace brenquist;

namespace {

DrillSettings settings(int maxNumber, int problemCount, int displayTime = 1500)
{
    return DrillSettings{qint16(maxNumber), qint16(problemCount), qint16(displayTime)};
}

constexpr auto kDrill = SettingsKeeper::Copy::Drill;

// A session with the given settings in the drill's copy, whose random
// numbers are the given ones, then 0.
class FixedSession
{
public:
    explicit FixedSession(const DrillSettings &drill, std::deque<float> randoms = {})
        : m_randoms(std::move(randoms))
    {
        choose(drill);
        m_session.restart();
        m_session.setRandomSource([this] {
            if (m_randoms.empty())
                return 0.0f;
            const float r = m_randoms.front();
            m_randoms.pop_front();
            return r;
        });
    }
    Session *operator->() { return &m_session; }
    SettingsKeeper &keeper() { return m_settings; }

    // All three settings in the drill's copy, as the pop-up menu sets them.
    void choose(const DrillSettings &drill)
    {
        m_settings.setMaxNumber(kDrill, drill.maxNumber);
        m_settings.setProblemCount(kDrill, drill.problemCount);
        m_settings.setDisplayTime(kDrill, drill.displayTime);
    }

private:
    SettingsKeeper m_settings;
    Session m_session{m_settings};
    std::deque<float> m_randoms;
};

} // namespace

class TestSession final : public QObject
{
    Q_OBJECT

private slots:
    void problem_data();
    void problem();
    void replies_data();
    void replies();
    void drill_data();
    void drill();
    void withdrawnCounts_data();
    void withdrawnCounts();
    void displayTimer();
    void menuChoicesDuringADrill();
    void restartClearsTheTally();
};

void TestSession::problem_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");

    QTest::newRow("sum") << "+" << 10 << 0.1f << 0.65f << "(1)..2+7=" << "9";
    QTest::newRow("smallest and largest operand") << "+" << 10 << 0.0f << 0.99f << "(1)..1+10=" << "11";
    QTest::newRow("difference puts the larger first") << "-" << 20 << 0.3f << 0.6f << "(1)..13-7=" << "6";
    QTest::newRow("equal operands give 0") << "-" << 10 << 0.5f << 0.5f << "(1)..6-6=" << "0";
    QTest::newRow("product beyond 16 bits") << "*" << 1000 << 0.9999f << 0.9999f << "(1)..1000*1000=" << "1000000";
    QTest::newRow("quotient in single precision") << "/" << 10 << 0.6f << 0.2f << "(1)..7/3=" << "2.333333";
    QTest::newRow("quotient below 1") << "/" << 10 << 0.1f << 0.2f << "(1)..2/3=" << "0.6666667";
    QTest::newRow("even quotient") << "/" << 10 << 0.5f << 0.2f << "(1)..6/3=" << "2";
}

void TestSession::problem()
{
    QFETCH(QString, operation);
    QFETCH(int, maxNumber);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(QString, text);
    QFETCH(QString, answer);

    FixedSession session(settings(maxNumber, 10), {r1, r2});
    const Session::Step step = session->start(operation.at(0));
    QVERIFY(!step.drillEnd);
    QCOMPARE(step.text, text);
    QCOMPARE(step.displayTime, 1500);
    QCOMPARE(session->answerText(), answer);
    QCOMPARE(session->problemNo(), 1);
    QCOMPARE(session->operation(), operation.at(0));
}

void TestSession::replies_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("verdict");

    const QString right = QStringLiteral("よくできました！");
    // 10 + 9 = 19 and 7 ÷ 3 with operands up to 10.
    QTest::newRow("right") << "+" << 0.95f << 0.85f << "19" << right;
    QTest::newRow("wrong") << "+" << 0.95f << 0.85f << "18" << "残念でした答えは19でした";
    QTest::newRow("empty") << "+" << 0.95f << 0.85f << "" << "残念でした答えは19でした";
    QTest::newRow("leading zero") << "+" << 0.95f << 0.85f << "019" << "残念でした答えは19でした";
    QTest::newRow("leading space") << "+" << 0.95f << 0.85f << " 19" << "残念でした答えは19でした";
    QTest::newRow("full-width digits") << "+" << 0.95f << 0.85f << "１９" << "残念でした答えは19でした";
    QTest::newRow("quotient exact") << "/" << 0.6f << 0.2f << "2.333333" << right;
    QTest::newRow("quotient rounded short") << "/" << 0.6f << 0.2f << "2.33" << "残念でした答えは2.333333でした";
    QTest::newRow("quotient too long") << "/" << 0.6f << 0.2f << "2.3333333" << "残念でした答えは2.333333でした";
    QTest::newRow("even quotient with a point") << "/" << 0.5f << 0.2f << "2.0" << "残念でした答えは2でした";
}

void TestSession::replies()
{
    QFETCH(QString, operation);
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(QString, reply);
    QFETCH(QString, verdict);

    FixedSession session(settings(10, 10), {r1, r2});
    session->start(operation.at(0));
    QVERIFY(!session->answerOnView());
    const Session::Verdict result = session->answer(reply);
    QCOMPARE(result.text, verdict);
    QCOMPARE(result.right, verdict == QStringLiteral("よくできました！"));
    QCOMPARE(session->rightCount(), result.right ? 1 : 0);
    QCOMPARE(session->wrongCount(), result.right ? 0 : 1);
    QVERIFY(session->answerOnView());
}

void TestSession::drill_data()
{
    QTest::addColumn<int>("problemCount");
    // One letter per action: r and w answer right or wrong and go on with
    // "次へ", s skips with the operation button, f is "終わり".
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("scoreLine");

    QTest::newRow("seven of ten") << 10 << "rrrrrrrwww" << "正解率＝70％でした";
    QTest::newRow("finish after three answers") << 10 << "rwrf" << "正解率＝67％でした";
    QTest::newRow("skipped problems count neither way") << 10 << "rssssssssw" << "正解率＝50％でした";
    QTest::newRow("nothing answered") << 10 << "ssssssssss" << "解答した問題はありませんでした";
    QTest::newRow("finish without an answer") << 20 << "sf" << "解答した問題はありませんでした";
    QTest::newRow("twenty problems") << 20 << "rrrrrrrrrrrrrrrwwwww" << "正解率＝75％でした";
}

void TestSession::drill()
{
    QFETCH(int, problemCount);
    QFETCH(QString, actions);
    QFETCH(QString, scoreLine);

    FixedSession session(settings(10, problemCount));
    Session::Step step = session->start(QLatin1Char('+'));
    for (int i = 0; i < actions.size(); ++i) {
        QVERIFY2(!step.drillEnd, qPrintable(QStringLiteral("ended before action %1").arg(i + 1)));
        QCOMPARE(session->problemNo(), i + 1);
        QVERIFY(step.text.startsWith(QStringLiteral("(%1)..").arg(i + 1)));
        const QChar action = actions.at(i);
        if (action == QLatin1Char('r') || action == QLatin1Char('w')) {
            const QString reply = action == QLatin1Char('r') ? session->answerText() : QStringLiteral("x");
            session->answer(reply);
            step = session->goOn();
        } else if (action == QLatin1Char('s')) {
            step = session->start(QLatin1Char('+'));
        } else {
            step = session->finish();
        }
    }
    QVERIFY(step.drillEnd);
    QCOMPARE(step.text, scoreLine);
    QVERIFY(step.countsRestored);
    QCOMPARE(session->problemNo(), 0);
    QCOMPARE(session->rightCount() + session->wrongCount(), 0);
    QVERIFY(!session->answerOnView());
    // The operation is kept; another drill can follow at once.
    QCOMPARE(session->operation(), QLatin1Char('+'));
    QVERIFY(session->start(QLatin1Char('-')).text.startsWith(QStringLiteral("(1)..")));
}

void TestSession::withdrawnCounts_data()
{
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<QList<int>>("withdrawnAt"); // problem number → count index, as pairs

    QTest::newRow("ten") << 10 << QList<int>{10, 0};
    QTest::newRow("thirty") << 30 << QList<int>{10, 0, 20, 1, 30, 2};
    // A stored count outside the list: the end test meets 10 on its way.
    QTest::newRow("nine") << 9 << QList<int>{};
    QTest::newRow("twelve") << 12 << QList<int>{10, 0};
}

void TestSession::withdrawnCounts()
{
    QFETCH(int, problemCount);
    QFETCH(QList<int>, withdrawnAt);

    FixedSession session(settings(10, problemCount));
    QList<int> seen;
    Session::Step step = session->start(QLatin1Char('*'));
    for (int problemNo = 1; !step.drillEnd; ++problemNo) {
        QVERIFY(problemNo <= problemCount);
        QVERIFY(!step.countsRestored);
        if (step.withdrawnCount >= 0)
            seen << problemNo << step.withdrawnCount;
        session->answer(session->answerText());
        step = session->goOn();
    }
    QCOMPARE(seen, withdrawnAt);
    QVERIFY(step.countsRestored);
    // The step past the last problem may reach a count too (problem 10 of a
    // nine-problem drill); the end gives it back at once.
    QCOMPARE(step.withdrawnCount, problemCount + 1 == 10 ? 0 : -1);
}

void TestSession::displayTimer()
{
    FixedSession session(settings(10, 10, 500));
    QCOMPARE(session->start(QLatin1Char('+')).displayTime, 500);
    QVERIFY(session->hidesProblemOnTick());
    // An answer on view stays, also over the next problem when the
    // operation button skips on without "次へ".
    session->answer(QStringLiteral("x"));
    QVERIFY(!session->hidesProblemOnTick());
    session->start(QLatin1Char('+'));
    QVERIFY(!session->hidesProblemOnTick());
    session->goOn();
    QVERIFY(session->hidesProblemOnTick());

    // "∞" keeps the problem; a choice made while a problem is on view
    // applies from the next problem.
    session.keeper().setDisplayTime(kDrill, kDisplayForever);
    QVERIFY(session->hidesProblemOnTick());
    const Session::Step step = session->start(QLatin1Char('+'));
    QCOMPARE(step.displayTime, kDisplayForever);
    QVERIFY(!session->hidesProblemOnTick());
}

void TestSession::menuChoicesDuringADrill()
{
    FixedSession session(settings(10, 20), {0.99f, 0.99f, 0.99f, 0.99f});
    session->start(QLatin1Char('+'));
    QCOMPARE(session->answerText(), QStringLiteral("20"));
    session.keeper().setMaxNumber(kDrill, 1000);
    session->goOn();
    QCOMPARE(session->answerText(), QStringLiteral("1982"));
    // A new count applies at the next end test.
    session.keeper().setProblemCount(kDrill, 10);
    for (int i = 3; i <= 10; ++i)
        QVERIFY(!session->goOn().drillEnd);
    QVERIFY(session->goOn().drillEnd);
    QCOMPARE(session.keeper().settings(kDrill), settings(1000, 10));
}

void TestSession::restartClearsTheTally()
{
    FixedSession session(settings(10, 10));
    session->start(QLatin1Char('+'));
    session->answer(session->answerText());
    session->goOn();
    session->answer(QStringLiteral("x"));
    QCOMPARE(session->problemNo(), 2);

    // The window became active again and re-read the drill's copy: the new
    // settings apply and the drill on screen goes on from problem (1), with
    // ten further problems.
    session.choose(settings(20, 10, 60));
    session->restart();
    QCOMPARE(session->problemNo(), 0);
    QCOMPARE(session->rightCount() + session->wrongCount(), 0);
    Session::Step step = session->goOn();
    QCOMPARE(step.displayTime, 60);
    QVERIFY(step.text.startsWith(QStringLiteral("(1)..")));
    for (int i = 2; i <= 10; ++i)
        step = session->goOn();
    QVERIFY(!step.drillEnd);
    QVERIFY(session->goOn().drillEnd);
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
