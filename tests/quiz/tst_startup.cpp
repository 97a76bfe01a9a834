// The quiz's start-up and shut-down: the stored values, the use count and
// the greetings, a start without usable data, stored positions that no
// longer fit the files; and the windows opened from the main window: the
// access codes and their pictures, the version window and the explanation.

#include "quizfixture.h"

#include "quiz/about.h"
#include "quiz/quizwindow.h"

#include "common/childrun.h"
#include "common/sound.h"
#include "common/ui/frame.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/termination.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace quendrilo;
using namespace quiztest;

using Stored = QList<QPair<int, QString>>;

namespace {

const QString kThanks = QStringLiteral("「Quendrilo」をご利用いただき，まことにありがとうございます。");
const QString kFolderMessage = QStringLiteral("「Quendriloその２」フォルダーを同じところに入れてください");

// Runs the current row in a child whose sounds go to a file of their own,
// and ends it by `signal`.
childrun::Ending endChildBySignal(int signal)
{
    QTemporaryDir audio;
    QProcessEnvironment env;
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), audio.filePath(QStringLiteral("out.raw")));
    return childrun::endBySignal(signal, env);
}

} // namespace

// Collects what the process writes to standard error while it lives.
class StandardErrorCapture final
{
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        if (m_file.open())
            ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

class TestQuizStartup final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunStore();
    void greeting_data();
    void greeting();
    void noUsableKeys_data();
    void noUsableKeys();
    void storedPositionOutsideLevel_data();
    void storedPositionOutsideLevel();
    void soundSwitch();
    void signalClosesAndSaves_data();
    void signalClosesAndSaves();
    void progressReachesTheStoreAtOnce();
    void endedAfterProgressLosesNothing_data();
    void endedAfterProgressLosesNothing();
    void secondCopyKeepsItsProgress();
    void unsavedProgressIsTold();

    void codeEntry_data();
    void codeEntry();
    void pictureClosesOnAnyButton_data();
    void pictureClosesOnAnyButton();
    void versionWindow();
    void explanation_data();
    void explanation();
    void explanationMissing();

private:
    QString shown() const { return m_quiz->shown(); }

    std::optional<WindowFixture> m_quiz;
};

void TestQuizStartup::init()
{
    m_quiz.emplace();
}

void TestQuizStartup::cleanup()
{
    m_quiz->drop();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    m_quiz.reset();
}

void TestQuizStartup::firstRunStore()
{
    m_quiz->start();
    QCOMPARE(m_quiz->window()->questionNo(), 100);
    QCOMPARE(m_quiz->window()->advancedLabel->toolTip(), QStringLiteral("クリックで効果音 ＯＮ "));
    m_quiz->window()->close();
    QCOMPARE(storedValues(), (QList<int>{101, 201, 301, 0, 1, 307, 0, 0}));
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizStartup::greeting_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("countStored"); // key 5 after the shut-down

    const Stored positions{{1, "103"}, {2, "202"}, {3, "303"}, {4, "0"}};
    const QString newest = kThanks + QStringLiteral("本ソフトのバージョンは最新の3.0.7です。どうぞお楽しみください・・・・・・・・・・Orvalt");
    const QString older = kThanks + QStringLiteral("本ソフトのバージョンは3.0.7で、最新のものではありません。・・・・・・・・・・Orvalt");
    const QString hint10 = kThanks
        + QStringLiteral("今回の立ち上げで，ご利用回数が10回に達しました。記念に，隠しプログラムをご紹介します。"
                         "「中級」ラベルの上にポインタを置き，1998年度のＪＷの最高数をキー入力し、ラベルをクリックしてみましょう。");
    const QString hint20 = kThanks
        + QStringLiteral("おかげさまで，ご利用回数が20回に達しました。記念に，隠しプログラムをご紹介します。"
                         "「中級」ラベルの上にポインタを置き，1998年度の日本のＪＷの最高数をキー入力し、ラベルをクリックしてみましょう。");

    QTest::newRow("first run") << Stored() << newest << 1;
    QTest::newRow("same version again") << positions + Stored{{5, "4"}, {6, "307"}} << QString() << 5;
    QTest::newRow("older version ran last") << positions + Stored{{5, "4"}, {6, "306"}} << newest << 1;
    QTest::newRow("newer version ran last") << positions + Stored{{5, "4"}, {6, "308"}} << older << 5;
    QTest::newRow("30003 counts as 303") << positions + Stored{{5, "4"}, {6, "30003"}} << newest << 1;
    QTest::newRow("eleventh start") << positions + Stored{{5, "10"}, {6, "307"}} << hint10 << 11;
    QTest::newRow("21st start") << positions + Stored{{5, "20"}, {6, "307"}} << hint20 << 21;
    QTest::newRow("hint under an older-version greeting") << positions + Stored{{5, "10"}, {6, "308"}} << hint10 << 11;
    QTest::newRow("count 10 of an older version restarts") << positions + Stored{{5, "10"}, {6, "300"}} << newest << 1;
    QTest::newRow("count stops at 32767") << positions + Stored{{5, "32767"}, {6, "307"}} << QString() << 32767;
    QTest::newRow("count not a number reads 0") << positions + Stored{{5, "viele"}, {6, "307"}} << newest << 1;
    QTest::newRow("count out of 16 bits reads 0") << positions + Stored{{5, "40000"}, {6, "307"}} << newest << 1;
    QTest::newRow("position not a number: first run") << Stored{{1, "1O3"}, {5, "4"}, {6, "307"}} << QString() << 5;
}

void TestQuizStartup::greeting()
{
    QFETCH(Stored, stored);
    QFETCH(QString, text);
    QFETCH(int, countStored);

    storeValues(stored);
    m_quiz->start();
    QCOMPARE(shown(), text);
    if (!text.isEmpty()) {
        QCOMPARE(m_quiz->window()->questionBox->palette().color(QPalette::Text), QColor(0x99, 0x33, 0x99));
        // 10 points, smaller where the greeting would not show whole.
        QVERIFY(m_quiz->window()->questionBox->font().pixelSize() <= 13);
        QVERIFY(showsWhole(m_quiz->window()->questionBox));
    }
    // The first click replaces the greeting by a question in black.
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QVERIFY(shown().startsWith(questionTitle(m_quiz->window()->questionNo())));
    QCOMPARE(m_quiz->window()->questionBox->palette().color(QPalette::Text), QColor(Qt::black));
    m_quiz->window()->close();
    QCOMPARE(storedValues().at(4), countStored);
    QCOMPARE(storedValues().at(5), 307);
}

void TestQuizStartup::noUsableKeys_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");

    const QString missingBeginner = missingKeyMessage({KeyFileResult::Error::MissingKey, {}, 1, 106});
    QTest::newRow("no data folder") << "folder" << kFolderMessage;
    QTest::newRow("no key file") << "file" << kFolderMessage;
    QTest::newRow("end number not a number") << "end" << kFolderMessage;
    QTest::newRow("key file is garbage") << "garbage" << kFolderMessage;
    QTest::newRow("key line too short") << "short" << missingBeginner;
}

void TestQuizStartup::noUsableKeys()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);

    if (damage == QLatin1String("folder"))
        QDir(m_quiz->folder().dataPath(QString())).removeRecursively();
    else if (damage == QLatin1String("file"))
        QFile::remove(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-xxx.txt")));
    else if (damage == QLatin1String("end"))
        m_quiz->folder().writeKeys({QStringLiteral("109２07306"), kKeys1, kKeys2, kKeys3});
    else if (damage == QLatin1String("garbage"))
        writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-xxx.txt")), QByteArray("\x00\x81\xff\x13\x80\x9f", 6).repeated(50));
    else
        m_quiz->folder().writeKeys({QStringLiteral("109207306"), kKeys1.left(5), kKeys2, kKeys3});
    storeValues({{5, "3"}, {6, "307"}});
    const QByteArray storeBefore = [] {
        QFile file(common::SettingsStore().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QuizWindow window(m_quiz->folder().path());
    QByteArray standardError;
    {
        StandardErrorCapture capture;
        QVERIFY(!window.startUp());
        standardError = capture.text();
    }
    QCOMPARE(m_quiz->messages().texts(), QStringList{message});
    // Whoever started the quiz from a terminal reads it there too, on one line.
    QCOMPARE(QString::fromUtf8(standardError),
             QStringLiteral("Quendrilo: ") + QString(message).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n'));
    QCOMPARE(m_quiz->messages().records().first().title, QStringLiteral("Quendrilo"));
    QCOMPARE(m_quiz->messages().records().first().icon, common::MessageIcon::None);
    QVERIFY(!window.isVisible());
    // Ending there writes nothing back, even when the window goes away.
    window.close();
    QFile file(common::SettingsStore().filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), storeBefore);
}

void TestQuizStartup::storedPositionOutsideLevel_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QList<int>>("firstOfLevels"); // first question of each level in the round

    const Stored version{{5, "4"}, {6, "307"}};
    // Fixture end numbers: 109, 207, 306.
    QTest::newRow("all in range") << version + Stored{{1, "104"}, {2, "203"}, {3, "302"}} << QList<int>{105, 203, 302};
    QTest::newRow("last question of each level") << version + Stored{{1, "108"}, {2, "206"}, {3, "305"}}
                                                 << QList<int>{101, 206, 305};
    QTest::newRow("beyond the end numbers") << version + Stored{{1, "140"}, {2, "250"}, {3, "399"}}
                                            << QList<int>{101, 201, 301};
    QTest::newRow("at the end numbers") << version + Stored{{1, "109"}, {2, "207"}, {3, "306"}}
                                        << QList<int>{101, 201, 301};
    QTest::newRow("below the first numbers") << version + Stored{{1, "50"}, {2, "150"}, {3, "-5"}}
                                             << QList<int>{101, 201, 301};
}

void TestQuizStartup::storedPositionOutsideLevel()
{
    QFETCH(Stored, stored);
    QFETCH(QList<int>, firstOfLevels);

    storeValues(stored);
    m_quiz->start();
    QList<int> firsts;
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
        if (step == 1 || step == 7 || step == 12) {
            firsts << m_quiz->window()->questionNo();
            QCOMPARE(shown(), shownQuestion(m_quiz->window()->questionNo()));
        }
    }
    QCOMPARE(firsts, firstOfLevels);
}

void TestQuizStartup::soundSwitch()
{
    storeValues({{1, "101"}, {4, "1"}, {5, "2"}, {6, "307"}});
    m_quiz->start();
    QCOMPARE(m_quiz->window()->advancedLabel->toolTip(), QStringLiteral("クリックで効果音 ＯＦＦ "));
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->saved(4), 0);
    QCOMPARE(m_quiz->window()->advancedLabel->toolTip(), QStringLiteral("クリックで効果音 ＯＮ"));
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->saved(4), 1);
    QCOMPARE(m_quiz->window()->advancedLabel->toolTip(), QStringLiteral("クリックで効果音 ＯＦＦ"));
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->saved(4), 0);

    // A double-click, as the window system delivers it (press, release,
    // press with the double-click, release), is one click: one switch.
    const QPoint onAdvancedLabel = m_quiz->window()->advancedLabel->mapTo(m_quiz->window(), m_quiz->window()->advancedLabel->rect().center());
    QTest::mouseDClick(m_quiz->window()->windowHandle(), Qt::LeftButton, {}, onAdvancedLabel, 1000);
    QCOMPARE(m_quiz->window()->saved(4), 1);
    QCOMPARE(m_quiz->window()->advancedLabel->toolTip(), QStringLiteral("クリックで効果音 ＯＦＦ"));
    QTest::mouseDClick(m_quiz->window()->windowHandle(), Qt::LeftButton, {}, onAdvancedLabel, 1000);
    QCOMPARE(m_quiz->window()->saved(4), 0);
    m_quiz->window()->close();
    QCOMPARE(storedValues().at(3), 0);
}

void TestQuizStartup::signalClosesAndSaves_data()
{
    childrun::addSignalRows();
}

void TestQuizStartup::signalClosesAndSaves()
{
    QFETCH(int, signal);
    if (!childrun::inChild()) {
        const childrun::Ending ending = endChildBySignal(signal);
        QVERIFY2(ending.ended, "still running after the signal");
        qInfo("ended %lld ms after the signal", ending.msAfterSignal);
        QVERIFY2(ending.passed, ending.output.constData());
        return;
    }
    // As the program starts; then a sound has played, so the audio output
    // is open.
    common::setUpApplication(*qApp, {kAppTitle, QString(), QString()});
    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton); // sound on
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QTest::mouseClick(m_quiz->window()->trueButton, Qt::LeftButton); // 101: its key is Ｏ
    QCOMPARE(m_quiz->window()->questionBox->toPlainText(), QStringLiteral("〇〇〇 よくできました! 〇〇〇"));
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // on to 102 at once
    childrun::announceReady();
    QCOMPARE(QCoreApplication::exec(), 128 + signal);
    QVERIFY(!m_quiz->window()->isVisible());
    // The store holds what closing the window writes: the question on
    // screen, the sound switched on, the start counted, the version.
    QCOMPARE(storedValues(), (QList<int>{102, 201, 301, 1, 1, 307, 0, 0}));
}

void TestQuizStartup::progressReachesTheStoreAtOnce()
{
    // The start is counted and the version noted as the quiz starts.
    m_quiz->start();
    QCOMPARE(storedValues(), (QList<int>{101, 201, 301, 0, 1, 307, 0, 0}));
    // Each question reached and the sound switch are stored as they change.
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 101
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 102
    QCOMPARE(storedValues().at(0), 102);
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton);
    QCOMPARE(storedValues().at(3), 1);
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 103-106, then 201
    QCOMPARE(storedValues(), (QList<int>{107, 201, 301, 1, 1, 307, 0, 0}));
    // The version window shows the count the runs before this one reached.
    QTest::mouseClick(m_quiz->window()->beginnerLabel, Qt::LeftButton);
    QVERIFY(m_quiz->window()->versionWindow());
    QCOMPARE(m_quiz->window()->versionWindow()->useCountLabel->text(), QStringLiteral("0回"));
    m_quiz->window()->close();
    QCOMPARE(storedValues(), (QList<int>{107, 201, 301, 1, 1, 307, 0, 0}));
}

void TestQuizStartup::endedAfterProgressLosesNothing_data()
{
    QTest::addColumn<int>("signal");
    // Nothing can be done at the end of a kill -9: what the store holds was
    // written as the player went on.
    QTest::newRow("kill -9") << SIGKILL;
    // A closed terminal ends the quiz as SIGTERM does, saving.
    QTest::newRow("hangup") << SIGHUP;
}

void TestQuizStartup::endedAfterProgressLosesNothing()
{
    QFETCH(int, signal);
    if (!childrun::inChild()) {
        const childrun::Ending ending = endChildBySignal(signal);
        QVERIFY2(ending.ended, ending.output.constData());
        QVERIFY2(signal == SIGKILL ? ending.bySignal : ending.passed, ending.output.constData());
        QCOMPARE(storedValues(), (QList<int>{103, 201, 301, 1, 1, 307, 0, 0}));
        return;
    }
    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton); // sound on
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 101-103
    // As the program's start-up does. Its handlers take over on the event
    // loop's first turn, so the child is ready only after that turn.
    common::closeWindowsOnTerminationSignals();
    QTimer::singleShot(0, [] { childrun::announceReady(); });
    QCoreApplication::exec();
}

void TestQuizStartup::secondCopyKeepsItsProgress()
{
    if (childrun::inChild()) {
        // The idle copy: started first, closed last.
        common::setUpApplication(*qApp, {kAppTitle, QString(), QString()});
        m_quiz->start();
        childrun::announceReady();
        QCOMPARE(QCoreApplication::exec(), 128 + SIGTERM);
        return;
    }
    QProcess idle;
    childrun::start(idle);
    QVERIFY(childrun::waitUntilReady(idle));
    // The second copy goes on from the 101 the first one stored, to 105,
    // and is closed first.
    m_quiz->start();
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // 102-105
    m_quiz->window()->close();
    QCOMPARE(storedValues().at(0), 105);
    // The idle copy closes last and writes nothing over that progress.
    ::kill(pid_t(idle.processId()), SIGTERM);
    QVERIFY(idle.waitForFinished(30000));
    QVERIFY2(idle.exitStatus() == QProcess::NormalExit && idle.exitCode() == 0, idle.readAll().constData());
    QCOMPARE(storedValues(), (QList<int>{105, 201, 301, 0, 2, 307, 0, 0}));
}

void TestQuizStartup::unsavedProgressIsTold()
{
    // The config folder is a file, so the progress and the sound switch
    // cannot be saved: the user is told, naming the file.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral(".config"));
    writeFile(notAFolder, "a file where the folder should be");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, notAFolder);
    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->advancedLabel, Qt::LeftButton); // sound on
    m_quiz->window()->close();
    QCOMPARE(m_quiz->messages().records().size(), 1);
    const common::MessageRecord &told = m_quiz->messages().records().first();
    QCOMPARE(told.title, QStringLiteral("Quendrilo"));
    QVERIFY2(told.text.contains(QStringLiteral("設定を保存できませんでした")), qPrintable(told.text));
    QVERIFY2(told.text.contains(notAFolder + QStringLiteral("/Fennowick.ini")), qPrintable(told.text));
}

void TestQuizStartup::codeEntry_data()
{
    // Actions: "L" pointer onto 中級, "B" pointer onto the window's
    // background, "T" onto the question box, "C" onto the button; digits
    // typed on the main row, "p" before a digit for the keypad, "a" a letter,
    // "s" Shift, "F" F1. The label is clicked at the end.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("opens"); // "meadow", "sunset", "wrong" or "nothing"

    QTest::newRow("meadow code") << "L4071936" << "meadow";
    QTest::newRow("meadow code on the keypad") << "Lp4p0p7p1p9p3p6" << "meadow";
    QTest::newRow("sunset code") << "L730458" << "sunset";
    QTest::newRow("first two digits of the sunset code") << "L73" << "wrong";
    QTest::newRow("4 restarts after a sunset-code prefix") << "L734071936" << "meadow";
    QTest::newRow("digits past a full code are ignored") << "L40719365" << "meadow";
    QTest::newRow("2 is no code digit") << "L40271936" << "meadow";
    QTest::newRow("F1 keeps the entry") << "L407F1936" << "meadow";
    QTest::newRow("letter resets") << "L407a1936" << "nothing";
    QTest::newRow("Shift resets") << "L4071936s" << "nothing";
    QTest::newRow("typed over the background") << "B4071936L" << "nothing";
    QTest::newRow("pointer to the background resets") << "L4071936B" << "nothing";
    QTest::newRow("pointer to the question box resets") << "L4071T936L" << "nothing";
    QTest::newRow("pointer to the button resets") << "L4071936C" << "nothing";
    QTest::newRow("nothing typed") << "L" << "nothing";
}

void TestQuizStartup::codeEntry()
{
    QFETCH(QString, actions);
    QFETCH(QString, opens);

    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton); // a true/false question: 1 and 3 answer too
    // From the background, so that the first move onto 中級 is a move.
    QTest::mouseMove(m_quiz->window(), QPoint(3, 3));
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const QChar c : actions) {
        if (c == QLatin1Char('L'))
            QTest::mouseMove(m_quiz->window()->intermediateLabel);
        else if (c == QLatin1Char('B'))
            QTest::mouseMove(m_quiz->window(), QPoint(5, m_quiz->window()->height() - 5));
        else if (c == QLatin1Char('T'))
            QTest::mouseMove(m_quiz->window()->questionBox->viewport());
        else if (c == QLatin1Char('C'))
            QTest::mouseMove(m_quiz->window()->startButton);
        else if (c == QLatin1Char('p'))
            modifiers = Qt::KeypadModifier;
        else if (c == QLatin1Char('a'))
            QTest::keyClick(m_quiz->window(), Qt::Key_A);
        else if (c == QLatin1Char('s'))
            QTest::keyClick(m_quiz->window(), Qt::Key_Shift, Qt::ShiftModifier);
        else if (c == QLatin1Char('F'))
            QTest::keyClick(m_quiz->window(), Qt::Key_F1);
        else {
            QTest::keyClick(m_quiz->window(), Qt::Key(Qt::Key_0 + c.digitValue()), modifiers);
            modifiers = Qt::NoModifier;
        }
    }
    // A pointer that moved away first clears the entry; clicking the label
    // without moving onto it keeps what is left.
    QTest::mouseClick(m_quiz->window()->intermediateLabel, Qt::LeftButton);

    const QStringList wrongCode{QStringLiteral("パスワードが違います。")};
    QCOMPARE(bool(m_quiz->window()->meadowPicture()), opens == QLatin1String("meadow"));
    QCOMPARE(bool(m_quiz->window()->sunsetPicture()), opens == QLatin1String("sunset"));
    QStringList messages = m_quiz->messages().texts();
    messages.removeAll(QStringLiteral("\\Quendriloその２\\Quendriloについて.txt が見つかりません。"));
    QCOMPARE(messages, opens == QLatin1String("wrong") ? wrongCode : QStringList());
    if (opens == QLatin1String("meadow")) {
        QVERIFY(m_quiz->window()->meadowPicture()->isVisible());
        // The click leaves the code in place: the picture opens again.
        m_quiz->window()->meadowPicture()->close();
        QTRY_VERIFY(!m_quiz->window()->meadowPicture());
        QTest::mouseClick(m_quiz->window()->intermediateLabel, Qt::LeftButton);
        QVERIFY(m_quiz->window()->meadowPicture());
    }
}

void TestQuizStartup::pictureClosesOnAnyButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QSize>("size");
    QTest::newRow("meadow picture, left") << "4071936" << Qt::LeftButton << QSize(498, 374);
    QTest::newRow("meadow picture, right") << "4071936" << Qt::RightButton << QSize(498, 374);
    QTest::newRow("sunset picture, middle") << "730458" << Qt::MiddleButton << QSize(479, 384);
}

void TestQuizStartup::pictureClosesOnAnyButton()
{
    QFETCH(QString, code);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QSize, size);

    m_quiz->start();
    QTest::mouseMove(m_quiz->window(), QPoint(3, 3));
    QTest::mouseMove(m_quiz->window()->intermediateLabel);
    for (const QChar c : code)
        QTest::keyClick(m_quiz->window(), Qt::Key(Qt::Key_0 + c.digitValue()));
    QTest::mouseClick(m_quiz->window()->intermediateLabel, Qt::LeftButton);
    QWidget *picture = code.size() == 7 ? static_cast<QWidget *>(m_quiz->window()->meadowPicture())
                                        : m_quiz->window()->sunsetPicture();
    QVERIFY(picture);
    QVERIFY(QTest::qWaitForWindowExposed(picture));
    QCOMPARE(picture->size(), size);
    QVERIFY(picture->windowFlags() & Qt::FramelessWindowHint);
    auto *image = code.size() == 7 ? m_quiz->window()->meadowPicture()->picture : m_quiz->window()->sunsetPicture()->picture;
    QCOMPARE(image->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(image, button);
    QTRY_VERIFY(code.size() == 7 ? !m_quiz->window()->meadowPicture() : !m_quiz->window()->sunsetPicture());
    QVERIFY(m_quiz->window()->isVisible());
}

void TestQuizStartup::versionWindow()
{
    storeValues({{1, "101"}, {5, "6"}, {6, "307"}});
    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->beginnerLabel, Qt::LeftButton);
    VersionWindow *about = m_quiz->window()->versionWindow();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("Quendriloについて"));
    QCOMPARE(about->versionLabel->text(), QStringLiteral("3.0.7"));
    QCOMPARE(about->dateLabel->text(), QStringLiteral("日付：１９９８/１０/２８"));
    // The count the runs before this one reached, not this run's, though
    // this run's start is stored already.
    QCOMPARE(about->useCountLabel->text(), QStringLiteral("6回"));
    QCOMPARE(storedValues().at(4), 7);
    QTest::mouseClick(about->okButton, Qt::LeftButton);
    QTRY_VERIFY(!m_quiz->window()->versionWindow());

    // A stored count that is no number shows as 0.
    storeValues({{5, "sechs"}});
    m_quiz->start();
    QTest::mouseClick(m_quiz->window()->beginnerLabel, Qt::LeftButton);
    about = m_quiz->window()->versionWindow();
    QVERIFY(about);
    QCOMPARE(about->useCountLabel->text(), QStringLiteral("0回"));
    // The window's colour everywhere: below the frame, inside it, and on the
    // opaque date label, which shows no band of its own.
    const QImage window = about->grab().toImage();
    const QColor cyan(0, 0xFF, 0xFF);
    QCOMPARE(window.pixelColor(2, about->height() - 3), cyan);
    QCOMPARE(window.pixelColor(about->frame->mapTo(about, QPoint(4, 60))), cyan);
    QCOMPARE(window.pixelColor(about->dateLabel->mapTo(about, QPoint(about->dateLabel->width() - 2, 2))), cyan);

    // A double-click brings up the same window.
    QTest::mouseDClick(m_quiz->window()->beginnerLabel, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->versionWindow(), about);
    QTest::mouseClick(about->okButton, Qt::LeftButton);
    QTRY_VERIFY(!m_quiz->window()->versionWindow());
}

void TestQuizStartup::explanation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byKey"); // F1 rather than a double-click

    QTest::newRow("Windows text, double-click")
        << windowsText({QStringLiteral("遊び方"), QString(), QStringLiteral("「開始」を押します。")})
        << "遊び方\n\n「開始」を押します。\n" << false;
    QTest::newRow("UTF-8 with LF, F1") << QByteArray("一行目\n二行目") << "一行目\n二行目\n" << true;
    QTest::newRow("UTF-16, little endian")
        << encodedText({QStringLiteral("「上級」の遊び方"), QStringLiteral("２行目")}, common::TextEncoding::Utf16LE)
        << "「上級」の遊び方\n２行目\n" << true;
    QTest::newRow("UTF-16, big endian")
        << encodedText({QStringLiteral("「上級」の遊び方"), QStringLiteral("２行目")}, common::TextEncoding::Utf16BE)
        << "「上級」の遊び方\n２行目\n" << false;
    QTest::newRow("empty file") << QByteArray() << "" << true;
    // Bytes no code page can read show as they decode, two lines here.
    QTest::newRow("binary garbage") << QByteArray("\x01\xff\xfe\x0a\x9f\xfc", 6)
                                    << QStringLiteral("\u0001\uFFFD\uFFFD\n滌\n") << true;
}

void TestQuizStartup::explanation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, byKey);

    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendriloについて.txt")), bytes);
    m_quiz->start();
    if (byKey)
        QTest::keyClick(m_quiz->window(), Qt::Key_F1);
    else
        QTest::mouseDClick(m_quiz->window()->questionBox->viewport(), Qt::LeftButton);
    ExplanationWindow *help = m_quiz->window()->explanationWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->textBox->toPlainText(), text);
    QVERIFY(m_quiz->messages().records().isEmpty());

    // Open already: shown again, not read again.
    writeFile(m_quiz->folder().dataPath(QStringLiteral("Quendriloについて.txt")), QByteArray("changed"));
    QTest::keyClick(m_quiz->window(), Qt::Key_F1);
    QCOMPARE(m_quiz->window()->explanationWindow(), help);
    QCOMPARE(help->textBox->toPlainText(), text);

    QTest::mouseClick(help->okButton, Qt::LeftButton);
    QTRY_VERIFY(!m_quiz->window()->explanationWindow());
    // Opened afresh, it reads the file again.
    QTest::keyClick(m_quiz->window(), Qt::Key_F1);
    QTRY_VERIFY(m_quiz->window()->explanationWindow());
    QCOMPARE(m_quiz->window()->explanationWindow()->textBox->toPlainText(), QStringLiteral("changed\n"));
}

void TestQuizStartup::explanationMissing()
{
    QFile::remove(m_quiz->folder().dataPath(QStringLiteral("Quendriloについて.txt")));
    m_quiz->start();
    QTest::keyClick(m_quiz->window(), Qt::Key_F1);
    QCOMPARE(m_quiz->messages().texts(),
             QStringList{QStringLiteral("\\Quendriloその２\\Quendriloについて.txt が見つかりません。")});
    QCOMPARE(m_quiz->messages().records().first().title, QStringLiteral("Quendrilo"));
    QVERIFY(m_quiz->window()->explanationWindow());
    QCOMPARE(m_quiz->window()->explanationWindow()->textBox->toPlainText(),
             QStringLiteral("ファイルが見つかりませんでした。\n"
                            "「Quendriloその２」フォルダーの中に「Quendriloについて」textファイルがあるかご確認ください。"));
    // The quiz goes on.
    QTest::mouseClick(m_quiz->window()->startButton, Qt::LeftButton);
    QCOMPARE(m_quiz->window()->questionNo(), 101);
}

QTEST_MAIN(TestQuizStartup)
#include "tst_startup.moc"
