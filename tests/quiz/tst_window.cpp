// The quiz round on the main window: which question comes when, the level
// colours and controls of each phase, judging by buttons, number labels and
// keys, the score line, the wrap at the end numbers, the automatic next
// question, a round carried over to the next run, and a question box that is
// the one the question checker measures against.

#include "quizfixture.h"

#include "quiz/choicecircle.h"
#include "quiz/questionbox.h"
#include "quiz/quizwindow.h"

#include "common/twips.h"
#include "common/ui/fonts.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTextLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <optional>

using namespace quendrilo;
using namespace quiztest;

namespace {

const QString kCorrectLine = QStringLiteral("〇〇〇 よくできました! 〇〇〇");
const QString kWrongLine = QStringLiteral("××× ざんねんでした ×××");
const QColor kHighlight(0xFF, 0xAF, 0x1C);
const QColor kNormal(0xC0, 0xC0, 0xFF);

// Whether a one-line text stays on one line of the box.
bool onOneLine(QPlainTextEdit *box)
{
    return box->document()->blockCount() == 1 && box->document()->firstBlock().layout()->lineCount() == 1;
}

QColor backgroundOf(QWidget *widget)
{
    // Inside the edge, away from the centred caption.
    return widget->grab().toImage().pixelColor(4, 4);
}

QColor centreOf(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool showsColour(QWidget *widget, const QColor &colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// The key digit of a fixture question.
int keyOf(int questionNo)
{
    const int level = questionNo / 100;
    const QString &keys = level == 1 ? kKeys1 : level == 2 ? kKeys2 : kKeys3;
    return keys.at(questionNo % 100 - 1).digitValue();
}

} // namespace

class TestQuizWindow final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullRound();
    void judging_data();
    void judging();
    void keysThatDoNotAnswer();
    void scoreLine_data();
    void scoreLine();
    void longQuestionShowsWhole();
    void secondRoundAndWrap();
    void closedMidIntermediate();
    void timerMovesOn();
    void clickBeforeTheTick();
    void skippingWithoutAnswering();
    void questionFileMissing();
    void questionOfOneLongLine();
    void questionsInUtf16_data();
    void questionsInUtf16();
    void questionBoxAsDefined();

private:
    void next();
    void answer(bool correct);
    QString shown() const { return m_quiz->shown(); }
    int level() const { return m_quiz->window()->questionNo() / 100; }

    std::optional<WindowFixture> m_quiz;
};

void TestQuizWindow::init()
{
    m_quiz.emplace();
}

void TestQuizWindow::cleanup()
{
    m_quiz.reset();
}

void TestQuizWindow::next()
{
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
}

// Answers the question on screen right or wrong with the mouse.
void TestQuizWindow::answer(bool correct)
{
    const int key = keyOf(m_quiz->window()->questionNo());
    if (level() < 3) {
        const bool pressO = (key == 1) == correct;
        QTest::mouseClick(pressO ? m_quiz->window()->trueButton : m_quiz->window()->falseButton, Qt::LeftButton);
    } else {
        const int choice = correct ? key : key % 3 + 1;
        QTest::mouseClick(m_quiz->window()->choiceLabels[choice - 1], Qt::LeftButton);
    }
}

void TestQuizWindow::fullRound()
{
    m_quiz->start();
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("開始"));
    QVERIFY(!m_quiz->window()->trueButton->isEnabled());
    QVERIFY(!m_quiz->window()->choiceLabels[0]->isEnabled());

    const QList<int> expected{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 301, 302, 303, 304};
    for (int step = 1; step <= 15; ++step) {
        next();
        const int questionNo = expected.at(step - 1);
        QCOMPARE(m_quiz->window()->questionNo(), questionNo);
        QCOMPARE(shown(), shownQuestion(questionNo));
        QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("問題 %1").arg(step));
        QCOMPARE(m_quiz->window()->questionBox->palette().color(QPalette::Text), QColor(Qt::black));

        const int lvl = level();
        QCOMPARE(backgroundOf(m_quiz->window()->beginnerLabel), lvl == 1 ? kHighlight : kNormal);
        QCOMPARE(backgroundOf(m_quiz->window()->intermediateLabel), lvl == 2 ? kHighlight : kNormal);
        QCOMPARE(backgroundOf(m_quiz->window()->advancedLabel), lvl == 3 ? kHighlight : kNormal);
        QCOMPARE(backgroundOf(m_quiz->window()->trueButton), lvl < 3 ? kHighlight : kNormal);
        QCOMPARE(centreOf(m_quiz->window()->choiceCircles[1]), lvl == 3 ? kHighlight : kNormal);
        QCOMPARE(m_quiz->window()->trueButton->isEnabled(), lvl < 3);
        QCOMPARE(m_quiz->window()->falseButton->isEnabled(), lvl < 3);
        for (common::Label *label : m_quiz->window()->choiceLabels)
            QCOMPARE(label->isEnabled(), lvl == 3);

        // Seven right answers: the first seven questions.
        const bool correct = step <= 7;
        answer(correct);
        QCOMPARE(shown(), correct ? kCorrectLine : kWrongLine);
        QVERIFY(showsColour(m_quiz->window()->questionBox, correct ? QColor(0, 0, 0xFF) : QColor(0xFF, 0, 0)));
        QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("次の問題"));
        QVERIFY(!m_quiz->window()->trueButton->isEnabled());
        QVERIFY(!m_quiz->window()->falseButton->isEnabled());
        for (common::Label *label : m_quiz->window()->choiceLabels)
            QVERIFY(!label->isEnabled());
        QVERIFY(m_quiz->window()->nextQuestionTimer->isActive());
        QCOMPARE(m_quiz->window()->score(), qMin(step, 7));
    }
    next();
    QCOMPARE(shown(), QStringLiteral("正解率 47 ％でした"));
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("続ける"));
    QCOMPARE(m_quiz->window()->questionBox->font().pixelSize(), 20); // 15 pt
    QVERIFY(!m_quiz->window()->nextQuestionTimer->isActive());
    QCOMPARE(backgroundOf(m_quiz->window()->advancedLabel), kNormal);
    QCOMPARE(centreOf(m_quiz->window()->choiceCircles[0]), kNormal);
    for (common::Label *label : m_quiz->window()->choiceLabels)
        QVERIFY(!label->isEnabled());
    QVERIFY(!m_quiz->window()->trueButton->isEnabled());
    QCOMPARE(m_quiz->window()->score(), 0);
    QCOMPARE(m_quiz->window()->roundStep(), 1);
    QCOMPARE((QList<int>{m_quiz->window()->saved(1), m_quiz->window()->saved(2), m_quiz->window()->saved(3)}), (QList<int>{107, 206, 305}));
}

void TestQuizWindow::judging_data()
{
    QTest::addColumn<int>("skip");   // questions passed over to reach the level
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("correct");

    // Fixture keys: question 101 is Ｏ, 102 is ×; 301 is １, 302 is ２, 303 is ３.
    QTest::newRow("Ｏ button, right") << 0 << "trueButton" << true;
    QTest::newRow("× button, wrong") << 0 << "falseButton" << false;
    QTest::newRow("× button, right") << 1 << "falseButton" << true;
    QTest::newRow("main-row 1 answers Ｏ") << 0 << "key1" << true;
    QTest::newRow("keypad 1 answers Ｏ") << 0 << "pad1" << true;
    QTest::newRow("main-row 3 answers ×") << 1 << "key3" << true;
    QTest::newRow("keypad 3 answers ×, wrong") << 0 << "pad3" << false;
    QTest::newRow("label １ right") << 11 << "choice1" << true;
    QTest::newRow("label ２ wrong") << 11 << "choice2" << false;
    QTest::newRow("label ２ right") << 12 << "choice2" << true;
    QTest::newRow("label ３ right") << 13 << "choice3" << true;
    QTest::newRow("main-row 2 chooses ２") << 12 << "key2" << true;
    QTest::newRow("keypad 2 chooses ２") << 12 << "pad2" << true;
    QTest::newRow("keypad 3 chooses ３") << 13 << "pad3" << true;
    QTest::newRow("main-row 1 chooses １") << 11 << "key1" << true;
    QTest::newRow("main-row 1 on ２, wrong") << 12 << "key1" << false;
}

void TestQuizWindow::judging()
{
    QFETCH(int, skip);
    QFETCH(QString, input);
    QFETCH(bool, correct);

    m_quiz->start();
    for (int i = 0; i <= skip; ++i)
        next();
    const int step = m_quiz->window()->roundStep();

    if (input == QLatin1String("trueButton"))
        QTest::mouseClick(m_quiz->window()->trueButton, Qt::LeftButton);
    else if (input == QLatin1String("falseButton"))
        QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    else if (input.startsWith(QLatin1String("choice")))
        QTest::mouseClick(m_quiz->window()->choiceLabels[input.right(1).toInt() - 1], Qt::LeftButton);
    else {
        const Qt::Key key = Qt::Key(Qt::Key_0 + input.right(1).toInt());
        const Qt::KeyboardModifiers modifiers = input.startsWith(QLatin1String("pad")) ? Qt::KeypadModifier : Qt::NoModifier;
        // Keys reach the window before the focused control.
        m_quiz->window()->startButton->setFocus();
        QTest::keyClick(m_quiz->window()->startButton, key, modifiers);
    }
    QCOMPARE(shown(), correct ? kCorrectLine : kWrongLine);
    QVERIFY(onOneLine(m_quiz->window()->questionBox));
    QVERIFY(showsWhole(m_quiz->window()->questionBox));
    QCOMPARE(m_quiz->window()->score(), correct ? 1 : 0);
    QCOMPARE(m_quiz->window()->roundStep(), step);
    // The window still takes keys after the question box flickered.
    QVERIFY(m_quiz->window()->questionBox->isVisible());
}

void TestQuizWindow::keysThatDoNotAnswer()
{
    m_quiz->start();
    next(); // 101, a true/false question
    QTest::keyClick(m_quiz->window(), Qt::Key_2);
    QTest::keyClick(m_quiz->window(), Qt::Key_5);
    QTest::keyClick(m_quiz->window(), Qt::Key_A);
    QCOMPARE(shown(), shownQuestion(101));
    QVERIFY(m_quiz->window()->trueButton->isEnabled());

    // With the pointer on 中級 the key 1 still answers Ｏ in a true/false level...
    QTest::mouseMove(m_quiz->window()->intermediateLabel);
    QTRY_VERIFY(m_quiz->window()->pointerOnIntermediateLabel());
    QTest::keyClick(m_quiz->window(), Qt::Key_1);
    QCOMPARE(shown(), kCorrectLine);

    // ...but chooses nothing in the choice level, and neither does 2.
    for (int step = 2; step <= 12; ++step)
        next();
    QCOMPARE(m_quiz->window()->questionNo(), 301);
    QTest::mouseMove(m_quiz->window()->intermediateLabel);
    QTRY_VERIFY(m_quiz->window()->pointerOnIntermediateLabel());
    QTest::keyClick(m_quiz->window(), Qt::Key_1);
    QTest::keyClick(m_quiz->window(), Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(shown(), shownQuestion(301));
    // 3 is no code digit's business here: it chooses ３ wherever the pointer is.
    QTest::keyClick(m_quiz->window(), Qt::Key_3);
    QCOMPARE(shown(), kWrongLine);
    // A second key does not judge again.
    QTest::keyClick(m_quiz->window(), Qt::Key_1);
    QCOMPARE(m_quiz->window()->score(), 1);
}

void TestQuizWindow::scoreLine_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << 0 << "正解率 0 ％でした";
    QTest::newRow("seven") << 7 << "正解率 47 ％でした";
    QTest::newRow("all") << 15 << "正解率 100 ％でした";
}

void TestQuizWindow::scoreLine()
{
    QFETCH(int, right);
    QFETCH(QString, line);
    m_quiz->start();
    for (int step = 1; step <= 15; ++step) {
        next();
        // The right answers are spread over the levels: step * 7 runs through
        // every remainder of 15 once.
        answer(step * 7 % 15 < right);
    }
    QCOMPARE(m_quiz->window()->score(), right);
    next();
    QCOMPARE(shown(), line);
    QVERIFY(onOneLine(m_quiz->window()->questionBox));
    QVERIFY(showsWhole(m_quiz->window()->questionBox));
}

void TestQuizWindow::longQuestionShowsWhole()
{
    // A question longer than the box holds at 12 points is drawn smaller, in
    // the same face, until all of it is inside the box.
    QStringList lines = questionLines(100, kCount1);
    lines[0] = QStringLiteral("イスラエルの民がエジプトを出てから約束の地に入るまで、荒野で過ごした年数は四十年である。");
    lines[1] = QStringLiteral("その間、民は毎朝天から与えられるマナを集めて食べ、岩から出た水を飲んだとされている。正しいでしょうか。");
    lines[2] = QStringLiteral("（ヒント：出エジプト記と民数記を読んでみましょう）");
    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-100.txt")), windowsText(lines));
    m_quiz->start();
    const QFont design = m_quiz->window()->questionBox->font();
    next();
    QVERIFY(shown().startsWith(lines[0]));
    QVERIFY(showsWhole(m_quiz->window()->questionBox));
    QVERIFY(m_quiz->window()->questionBox->font().pixelSize() < 16); // 12 points
    QCOMPARE(m_quiz->window()->questionBox->font().families(), design.families());
    QVERIFY(m_quiz->window()->questionBox->font().bold());
    // The next, short question is back at the round's size.
    answer(true);
    next();
    QCOMPARE(shown(), shownQuestion(102));
    QCOMPARE(m_quiz->window()->questionBox->font().pixelSize(), 16);
}

void TestQuizWindow::secondRoundAndWrap()
{
    m_quiz->start();
    for (int step = 1; step <= 16; ++step)
        next();
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("続ける"));

    // One 初級 question (107) is passed over; each level wraps at its end
    // number (109, 207, 306) to its first question.
    const QList<int> expected{108, 101, 102, 103, 104, 105, 206, 201, 202, 203, 204, 305, 301, 302, 303};
    for (int step = 1; step <= 15; ++step) {
        next();
        QCOMPARE(m_quiz->window()->questionNo(), expected.at(step - 1));
        QCOMPARE(shown(), shownQuestion(expected.at(step - 1)));
    }
    next();
    QCOMPARE((QList<int>{m_quiz->window()->saved(1), m_quiz->window()->saved(2), m_quiz->window()->saved(3)}), (QList<int>{106, 205, 304}));

    // The next run goes on from there.
    m_quiz->window()->close();
    QCOMPARE(storedValues().mid(0, 3), (QList<int>{106, 205, 304}));
    m_quiz->start();
    next();
    QCOMPARE(m_quiz->window()->questionNo(), 107);
}

void TestQuizWindow::closedMidIntermediate()
{
    m_quiz->start();
    for (int step = 1; step <= 8; ++step)
        next();
    QCOMPARE(m_quiz->window()->questionNo(), 202);
    m_quiz->window()->close();
    QCOMPARE(storedValues().mid(0, 2), (QList<int>{107, 202}));

    m_quiz->start();
    for (int step = 1; step <= 7; ++step)
        next();
    QCOMPARE(m_quiz->window()->questionNo(), 202); // the same question again
    QCOMPARE(shown(), shownQuestion(202));
}

void TestQuizWindow::timerMovesOn()
{
    m_quiz->start();
    next();
    QCOMPARE(m_quiz->window()->nextQuestionTimer->interval(), 1000);
    answer(true);
    QCOMPARE(shown(), kCorrectLine);
    QTRY_COMPARE_WITH_TIMEOUT(shown(), shownQuestion(102), 3000);
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("問題 2"));
    QVERIFY(!m_quiz->window()->nextQuestionTimer->isActive());
    QCOMPARE(m_quiz->window()->questionBox->palette().color(QPalette::Text), QColor(Qt::black));

    // A question left unanswered waits.
    QTest::qWait(1300);
    QCOMPARE(m_quiz->window()->questionNo(), 102);
}

void TestQuizWindow::clickBeforeTheTick()
{
    m_quiz->start();
    next();
    answer(false);
    QSignalSpy ticks(m_quiz->window()->nextQuestionTimer, &QTimer::timeout);
    next();
    QCOMPARE(m_quiz->window()->questionNo(), 102);
    QVERIFY(!m_quiz->window()->nextQuestionTimer->isActive());
    QTest::qWait(1400);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(m_quiz->window()->questionNo(), 102);
    QCOMPARE(shown(), shownQuestion(102));
}

void TestQuizWindow::skippingWithoutAnswering()
{
    m_quiz->start();
    // Moving on without answering counts nothing, and the divisor stays 15.
    for (int step = 1; step <= 15; ++step) {
        next();
        if (step == 3)
            answer(true);
    }
    next();
    QCOMPARE(shown(), QStringLiteral("正解率 7 ％でした"));
}

void TestQuizWindow::questionFileMissing()
{
    QFile::remove(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-200.txt")));
    m_quiz->start();
    for (int step = 1; step <= 6; ++step)
        next();
    QVERIFY(m_quiz->messages().records().isEmpty());
    next(); // round step 7, the 中級 file
    QCOMPARE(m_quiz->messages().texts(), QStringList{QStringLiteral("「Quendriloその２」フォルダーを同じところに入れてください")});
    QCOMPARE(m_quiz->messages().records().first().title, QStringLiteral("Quendrilo"));
    QCOMPARE(shown(), QStringLiteral("「Quendriloその２」の中に，「Quendrilo‐100」「Quendrilo‐200」「Quendrilo‐300」"
                                     "があるか確認してください。"));
    QCOMPARE(m_quiz->window()->roundStep(), 1);
    // The next click starts over at round step 1, with 初級 counted on from
    // its stored number (107 after 101-106), as after a round's end: the
    // player's place there is kept, in the window and in the store.
    next();
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("問題 1"));
    QCOMPARE(m_quiz->window()->questionNo(), 108);
    QCOMPARE(shown(), shownQuestion(108));
    QCOMPARE(m_quiz->window()->saved(1), 108);
    m_quiz->window()->close();
    QCOMPARE(storedValues().at(0), 108);
}

void TestQuizWindow::questionOfOneLongLine()
{
    // A 1 MB question file without a line break once froze the window for
    // minutes: the box is given it in lines it lays out in linear time, and
    // the whole line is there.
    const QByteArray line(1024 * 1024, 'x');
    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-100.txt")), line);
    m_quiz->start();
    next();
    QCOMPARE(m_quiz->window()->questionNo(), 101);
    const QTextDocument *shownDocument = m_quiz->window()->questionBox->document();
    for (QTextBlock block = shownDocument->begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() - 1 <= common::kLongestShownLine);
    QCOMPARE(shown().remove(QLatin1Char('\n')).remove(QLatin1Char('\r')), QString::fromLatin1(line));
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizWindow::questionsInUtf16_data()
{
    QTest::addColumn<int>("encodingValue");
    QTest::newRow("little endian") << int(common::TextEncoding::Utf16LE);
    QTest::newRow("big endian") << int(common::TextEncoding::Utf16BE);
}

void TestQuizWindow::questionsInUtf16()
{
    QFETCH(int, encodingValue);
    const auto encoding = common::TextEncoding(encodingValue);

    // 上 (U+4E0A) and 」 (U+300D) carry the bytes of LF and CR, which are
    // no line ends in UTF-16; the key file is UTF-16 too.
    QStringList lines;
    for (int k = 1; k <= kCount1; ++k)
        lines << QStringLiteral("「上」の問題%1です").arg(100 + k) << QStringLiteral("（上級ではない」") << QString()
              << QStringLiteral("上上上");
    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-100.txt")), encodedText(lines, encoding));
    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-xxx.txt")),
              encodedText({QStringLiteral("%1%2%3").arg(101 + kCount1).arg(201 + kCount2).arg(301 + kCount3), kKeys1,
                           kKeys2, kKeys3},
                          encoding));
    m_quiz->start();
    QCOMPARE(m_quiz->window()->answerKeys().levelEnd[1], 101 + kCount1);
    for (int k = 1; k <= kBeginnerSteps; ++k) {
        next();
        QCOMPARE(m_quiz->window()->questionNo(), 100 + k);
        QCOMPARE(shown(), lines.mid(4 * (k - 1), 4).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        answer(true);
        QCOMPARE(m_quiz->window()->score(), k);
    }
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizWindow::questionBoxAsDefined()
{
    // The question checker measures lines against questionbox.h without
    // building a window: the window's box must be what it says, under the
    // Fusion style every program of the suite draws with.
    m_quiz->start();
    next(); // a short question, at the questions' size
    QPlainTextEdit *box = m_quiz->window()->questionBox;
    QCOMPARE(box->style()->name(), QStringLiteral("fusion"));
    QCOMPARE(box->geometry(), common::twipsRect(kQuestionBox.x, kQuestionBox.y, kQuestionBox.width, kQuestionBox.height));

    const QFont defined = common::windowFont(kQuestionBox.face, kQuestionBox.points, kQuestionBox.bold);
    QCOMPARE(box->font(), defined);
    const QString sample = QStringLiteral("イスラエルの民は荒野で四十年を過ごした。(Ｗi、ｱ)");
    QCOMPARE(QFontMetricsF(box->font()).horizontalAdvance(sample), QFontMetricsF(defined).horizontalAdvance(sample));

    QCOMPARE(box->frameWidth(), kQuestionBox.frameWidth);
    QCOMPARE(box->document()->documentMargin(), qreal(kQuestionBox.documentMargin));
    // The width the box lays a line out in.
    QCOMPARE(box->viewport()->width() - 2 * box->document()->documentMargin(), qreal(kQuestionBox.lineWidth()));
}

QTEST_MAIN(TestQuizWindow)
#include "tst_window.moc"
