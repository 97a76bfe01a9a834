// The quiz's answer sounds, heard through SDL's disk audio driver: the
// output is written to a raw file (signed 16-bit stereo, 44100 Hz) that
// the tests read. The audio output opens with the first sound and stays
// open, so the test with sound off runs first, in this process of its own.

#include "quizfixture.h"

#include "common/soundfixtures.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"

#include "quiz/quizwindow.h"

#include "common/audiooutage.h"
#include "common/childrun.h"
#include "common/sound.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using namespace quendrilo;
using namespace quiztest;

namespace {

const QString kCorrectLine = QStringLiteral("〇〇〇 よくできました! 〇〇〇");
const QString kWrongLine = QStringLiteral("××× ざんねんでした ×××");

// The loudest sample of the raw output written so far.
int loudestSample(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    int loudest = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        loudest = qMax(loudest, qAbs(int(samples[i])));
    return loudest;
}

} // namespace

class TestQuizSound final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void soundOffOpensNothing();
    void pinponWhenRight();
    void passWhenWrong();
    void missingSoundStillJudges();
    void unplayableSoundLeavesAnswerUnjudged_data();
    void unplayableSoundLeavesAnswerUnjudged();
    void noAudioOutputStillJudges();
    void soundsComeBackWithTheOutput();

private:
    void startWindow(bool soundOn);

    QTemporaryDir m_audioDir;
    QString m_audioFile;
    std::optional<WindowFixture> m_quiz;
};

void TestQuizSound::initTestCase()
{
    QVERIFY(m_audioDir.isValid());
    m_audioFile = m_audioDir.filePath(QStringLiteral("output.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_audioFile));
}

void TestQuizSound::init()
{
    m_quiz.emplace();
}

void TestQuizSound::cleanup()
{
    m_quiz->drop();
    common::stopSound();
    m_quiz.reset();
}

void TestQuizSound::startWindow(bool soundOn)
{
    storeValues({{1, "101"}, {2, "201"}, {3, "301"}, {4, "0"}, {5, "3"}, {6, "307"}});
    m_quiz->start();
    if (QTest::currentTestFailed())
        return;
    if (soundOn) {
        // Sound is switched on by a click on 上級.
        QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton);
        QCOMPARE(m_quiz->window()->saved(4), 1);
    }
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 102: its key is ×
    QCOMPARE(m_quiz->window()->questionNo(), 102);
}

void TestQuizSound::soundOffOpensNothing()
{
    startWindow(false);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kCorrectLine);
    QTRY_COMPARE(m_quiz->window()->questionNo(), 103);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton); // 103: wrong
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kWrongLine);
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    // No audio output was ever opened.
    QVERIFY(!QFile::exists(m_audioFile));
}

void TestQuizSound::pinponWhenRight()
{
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kCorrectLine);
    QCOMPARE(m_quiz->window()->score(), 1);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    // The fixture's tones peak at 12000; the mix reaches the file in time.
    QTRY_VERIFY_WITH_TIMEOUT(loudestSample(m_audioFile) > 4000, 3000);
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizSound::passWhenWrong()
{
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->trueButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kWrongLine);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    // The next question's judging cuts the sound first.
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton); // 103: wrong again
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    // Closing the window stops it.
    m_quiz->window()->close();
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestQuizSound::missingSoundStillJudges()
{
    QFile::remove(m_quiz->folder().soundPath(QStringLiteral("PINPON.WAV")));
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kCorrectLine);
    QCOMPARE(m_quiz->window()->score(), 1);
    QVERIFY(m_quiz->window()->nextQuestionTimer->isActive());
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizSound::unplayableSoundLeavesAnswerUnjudged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not a sound") << QByteArray("this is not a sound").repeated(20);
    // Once this header ended the quiz inside the audio library.
    QTest::newRow("WAV with no channels") << fixtures::zeroChannelWav();
}

void TestQuizSound::unplayableSoundLeavesAnswerUnjudged()
{
    QFETCH(QByteArray, bytes);
    writeFile(m_quiz->folder().soundPath(QStringLiteral("PINPON.WAV")), bytes);
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    QCOMPARE(m_quiz->messages().records().size(), 1);
    QCOMPARE(m_quiz->messages().records().first().icon, common::MessageIcon::Stop);
    QVERIFY(!m_quiz->messages().records().first().text.isEmpty());
    // No result line, no point, no automatic next question.
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), shownQuestion(102));
    QCOMPARE(m_quiz->window()->score(), 0);
    QVERIFY(!m_quiz->window()->nextQuestionTimer->isActive());
    QCOMPARE(m_quiz->window()->startButton->text(), QStringLiteral("次の問題"));
    QVERIFY(!m_quiz->window()->trueButton->isEnabled());
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionNo(), 103);
}

void TestQuizSound::noAudioOutputStillJudges()
{
    if (!childrun::inChild()) {
        // The first failure of a process is told: a process of its own.
        const QString failure = childrun::run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    // A machine with no audio output at all.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    // Told once; the answer is judged all the same.
    QCOMPARE(m_quiz->messages().records().size(), 1);
    QCOMPARE(m_quiz->messages().records().first().icon, common::MessageIcon::Stop);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kCorrectLine);
    QCOMPARE(m_quiz->window()->score(), 1);
    QVERIFY(m_quiz->window()->nextQuestionTimer->isActive());
    // The next answer, wrong, is judged silently.
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 103: its key is Ｏ
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kWrongLine);
    QCOMPARE(m_quiz->messages().records().size(), 1);
}

void TestQuizSound::soundsComeBackWithTheOutput()
{
    if (!childrun::inChild()) {
        // Whether the output was told about, and the limit on file sizes that
        // takes the output away, are the process's: a process of its own.
        const QString failure = childrun::run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    // A right answer's sound long enough to be playing when the output is lost.
    writeFile(m_quiz->folder().soundPath(QStringLiteral("PINPON.WAV")), fixtures::sineWav(20.0, 880));
    startWindow(true);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton); // 102: right
    QTRY_VERIFY_WITH_TIMEOUT(loudestSample(m_audioFile) > 4000, 3000);

    // The output goes away under the quiz, which notices.
    QVERIFY(outage::cutOff(m_audioFile));
    QTRY_VERIFY_WITH_TIMEOUT(!common::soundIsPlaying(QStringLiteral("mcifile")), 10000);

    // No output to be had: told once, and the answer is judged all the same.
    QVERIFY(outage::nextOutput(m_audioDir.filePath(QStringLiteral("no such folder/output.raw"))));
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QTest::mouseClick(m_quiz->window()->falseButton, Qt::LeftButton); // 103: wrong
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), kWrongLine);
    QCOMPARE(m_quiz->messages().records().size(), 1);
    QCOMPARE(m_quiz->messages().records().first().icon, common::MessageIcon::Stop);
    QVERIFY2(m_quiz->messages().records().first().text.contains(QStringLiteral("オーディオ デバイス")),
             qPrintable(m_quiz->messages().records().first().text));

    // The sound server is back: the next answer is heard on a new output.
    const QString restarted = m_audioDir.filePath(QStringLiteral("restarted.raw"));
    QVERIFY(outage::nextOutput(restarted));
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QTest::mouseClick(m_quiz->window()->trueButton, Qt::LeftButton);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTRY_VERIFY_WITH_TIMEOUT(loudestSample(restarted) > 4000, 3000);
    QCOMPARE(m_quiz->messages().records().size(), 1);
}

QTEST_MAIN(TestQuizSound)
#include "tst_sound.moc"
