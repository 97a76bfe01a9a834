// The launcher's menu as a user meets it, by mouse, by keys and through the
// accessibility bus: its music, its colour rotation, the programs it starts
// and the descriptions and about box it opens.

#include "launcherfixture.h"

#include "launcher/apptitle.h"
#include "launcher/aboutbox.h"
#include "launcher/menuwindow.h"

#include "common/accessibility.h"
#include "common/audiooutage.h"
#include "common/childrun.h"
#include "common/ink.h"
#include "common/sound.h"
#include "common/soundfixtures.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <csignal>

using namespace launchertest;
using namespace tollimark;

class TestMenuWindow final : public QObject, private LauncherFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useAudioFile(); }
    void init() { prepareSuite(); }
    void cleanup() { closeEverything(); }
    void names();
    void musicAtLoad();
    void musicWithoutAFirstFrame();
    void colourRotation();
    void programButton_data();
    void programButton();
    void startsTwice();
    void keysAndPressActions_data();
    void keysAndPressActions();
    void missingSoundsStillStart();
    void deviceErrorStopsTheHandler_data();
    void deviceErrorStopsTheHandler();
    void soundlessMachine_data();
    void soundlessMachine();
    void brokenMusicIsTold_data();
    void brokenMusicIsTold();
    void outputComesBack_data();
    void outputComesBack();
    void captionsShowWhole();
    void endsOnSignal_data();
    void endsOnSignal();
    void titleLabel();
    void background_data();
    void background();
    void launcherRunsWhileAWindowIsOpen();
    void accessibilityTree();
};

void TestMenuWindow::names()
{
    // The launcher's message-box title and its program name as the user and
    // the desktop see them; the other tests compare with the constants.
    QCOMPARE(kAppTitle, QStringLiteral("Tollimark211"));
    QCOMPARE(kProgramName, QStringLiteral("Tollimark"));
}

void TestMenuWindow::musicAtLoad()
{
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::musicWithoutAFirstFrame()
{
    // A menu shown but not drawn (as one started minimized or covered) plays
    // its music all the same.
    m_menu = std::make_unique<MenuWindow>(m_suite.path());
    m_menu->setUpdatesEnabled(false);
    m_menu->show();
    QTRY_VERIFY(musicIsOn());
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::colourRotation()
{
    m_menu = std::make_unique<MenuWindow>(m_suite.path());
    auto colourOf = [this](int i) { return m_menu->programButtons[i]->grab().toImage().pixelColor(6, 6); };
    // Before the first tick: the design colours; the timer waits for the
    // window's activation.
    const QColor design[] = {QColor(0xFFC0FF), QColor(0xC0FFFF), QColor(0xFFFFC0), QColor(0xC0C0FF)};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourOf(i), design[i]);
    QVERIFY(!m_menu->colourTimer.isActive());

    QSignalSpy ticks(&m_menu->colourTimer, &QTimer::timeout);
    common::showModeless(m_menu.get());
    QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
    QVERIFY(m_menu->colourTimer.isActive());
    QCOMPARE(m_menu->colourTimer.interval(), 700); // set by the window's activation

    // From here the test gives the ticks itself, one timer event each, so
    // every tick is counted whatever the machine's speed: the timer stays
    // armed (its timer events still reach the rotation) but far off. Ticks
    // the timer gave on its own so far are counted in.
    m_menu->colourTimer.setInterval(std::chrono::hours(1));
    const int given = int(ticks.count());
    const QColor P(0xFFB9FF), C(0xB9FFFF), Y(0xFFFFB9), B(0xB9B9FF);
    const QColor table[4][4] = {{C, Y, B, P}, {Y, B, P, C}, {B, P, C, Y}, {P, C, Y, B}};
    for (int tick = given; tick < given + 9; ++tick) {
        QTimerEvent event(m_menu->colourTimer.timerId());
        QCoreApplication::sendEvent(&m_menu->colourTimer, &event);
        QCOMPARE(ticks.count(), tick + 1);
        // The step counter runs 2, 3, 4, 5, then 5 turns back into 1 and on to 2.
        QCOMPARE(m_menu->colourStep(), tick % 4 + 2);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colourOf(i), table[tick % 4][i]);
    }
}

void TestMenuWindow::programButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("startedProgram");
    QTest::addColumn<QString>("viewerTitle");
    QTest::newRow("left on Veskalind") << kVeskalind << Qt::LeftButton << "Veskalind" << "";
    QTest::newRow("left on Brenquist") << kBrenquist << Qt::LeftButton << "Brenquist" << "";
    QTest::newRow("left on Hobrenzel") << kHobrenzel << Qt::LeftButton << "Hobrenzel" << "";
    QTest::newRow("left on Quendrilo") << kQuendrilo << Qt::LeftButton << "Quendriloその２.exe" << "";
    QTest::newRow("right on Veskalind") << kVeskalind << Qt::RightButton << "" << "Veskalindについて";
    QTest::newRow("right on Brenquist") << kBrenquist << Qt::RightButton << "" << "Brenquistについて";
    QTest::newRow("middle on Veskalind") << kVeskalind << Qt::MiddleButton << "" << "";
}

void TestMenuWindow::programButton()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, startedProgram);
    QFETCH(QString, viewerTitle);
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));

    QTest::mouseClick(m_menu->programButtons[index], button);

    // The music stops for every button; left and right play their own sound.
    // What the device holds is asked, not whether it still sounds: that
    // would depend on how long the sound lasts.
    const common::SoundDeviceState sound = common::soundDeviceState(QStringLiteral("mcifile"));
    const QString expectedSound = button == Qt::LeftButton ? QStringLiteral("CLICK.WAV")
        : button == Qt::RightButton                        ? QStringLiteral("GS1.WAV")
                                                           : QString();
    if (expectedSound.isEmpty()) {
        QCOMPARE(sound.path, QString());
        QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    } else {
        QCOMPARE(QFileInfo(sound.path).fileName(), expectedSound);
        QVERIFY(sound.played);
    }

    expectOutcome(startedProgram, viewerTitle);
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::startsTwice()
{
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::LeftButton);
    QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::LeftButton);
    QTRY_COMPARE(started(), (QStringList{QStringLiteral("Hobrenzel"), QStringLiteral("Hobrenzel")}));
}

void TestMenuWindow::keysAndPressActions_data()
{
    QTest::addColumn<int>("index"); // program button, or -1 for the title label
    QTest::addColumn<int>("key");   // 0: the accessibility action instead
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("startedProgram");
    QTest::addColumn<QString>("viewerTitle");
    QTest::addColumn<bool>("aboutBox");
    const Qt::KeyboardModifiers none;
    const QString press = QAccessibleActionInterface::pressAction();
    const QString menu = QAccessibleActionInterface::showMenuAction();
    QTest::newRow("return starts") << kVeskalind << int(Qt::Key_Return) << none << "" << "Veskalind" << "" << false;
    QTest::newRow("space starts") << kHobrenzel << int(Qt::Key_Space) << none << "" << "Hobrenzel" << "" << false;
    QTest::newRow("keypad enter starts") << kQuendrilo << int(Qt::Key_Enter)
                                         << Qt::KeyboardModifiers(Qt::KeypadModifier) << "" << "Quendriloその２.exe"
                                         << "" << false;
    QTest::newRow("press action starts") << kBrenquist << 0 << none << press << "Brenquist" << "" << false;
    QTest::newRow("menu key describes") << kVeskalind << int(Qt::Key_Menu) << none << "" << "" << "Veskalindについて"
                                        << false;
    QTest::newRow("shift+f10 describes") << kBrenquist << int(Qt::Key_F10)
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << "" << "Brenquistについて"
                                         << false;
    QTest::newRow("show-menu action describes") << kVeskalind << 0 << none << menu << "" << "Veskalindについて" << false;
    QTest::newRow("title: return opens the about box") << -1 << int(Qt::Key_Return) << none << "" << "" << ""
                                                       << true;
    QTest::newRow("title: press opens the about box") << -1 << 0 << none << press << "" << "" << true;
    QTest::newRow("title: menu key describes the suite") << -1 << int(Qt::Key_Menu) << none << "" << ""
                                                         << "Fennowickについて" << false;
    QTest::newRow("title: show-menu action describes the suite") << -1 << 0 << none << menu << ""
                                                                 << "Fennowickについて" << false;
}

void TestMenuWindow::keysAndPressActions()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, action);
    QFETCH(QString, startedProgram);
    QFETCH(QString, viewerTitle);
    QFETCH(bool, aboutBox);
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QWidget *control = index < 0 ? static_cast<QWidget *>(m_menu->titleLabel) : m_menu->programButtons[index];

    if (key) {
        // Tab reaches the control.
        QVERIFY(a11y::tabTo(control, m_menu.get()));
        QTest::keyClick(control, Qt::Key(key), modifiers);
    } else {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(a11y::hasAction(iface, action));
        iface->actionInterface()->doAction(action);
    }

    expectOutcome(startedProgram, viewerTitle);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(openWindows<AboutBox>().size(), aboutBox ? 1 : 0);
    // A program button stops the music and plays its own sound (the click
    // before a start, the other one before a description); the title label
    // leaves the music alone. What the device holds is asked, not whether it
    // still sounds.
    const common::SoundDeviceState sound = common::soundDeviceState(QStringLiteral("mcifile"));
    const QString expectedSound = index < 0 ? QStringLiteral("Tollimark1.mid")
        : startedProgram.isEmpty()          ? QStringLiteral("GS1.WAV")
                                            : QStringLiteral("CLICK.WAV");
    QCOMPARE(QFileInfo(sound.path).fileName(), expectedSound);
    QVERIFY(sound.played);
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::missingSoundsStillStart()
{
    QVERIFY(QDir(m_suite.filePath(QStringLiteral("サウンド"))).removeRecursively());
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kBrenquist], Qt::LeftButton);
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    QTRY_COMPARE(started(), QStringList{QStringLiteral("Brenquist")});
    QCOMPARE(openWindows<DescriptionViewer>().size(), 1);
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::deviceErrorStopsTheHandler_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QByteArray>("bytes");
    // Once this header ended the launcher inside the audio library.
    QTest::newRow("click sound with no channels") << "CLICK.WAV" << Qt::LeftButton << fixtures::zeroChannelWav();
    QTest::newRow("click sound") << "CLICK.WAV" << Qt::LeftButton << QByteArray("not a sound at all");
    QTest::newRow("right-click sound") << "GS1.WAV" << Qt::RightButton << QByteArray("not a sound at all");
}

void TestMenuWindow::deviceErrorStopsTheHandler()
{
    QFETCH(QString, sound);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QByteArray, bytes);
    // A sound file that no decoder accepts: the device refuses to open it.
    QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("サウンド/") + sound), bytes));
    showMenu();
    QTest::mouseClick(m_menu->programButtons[kVeskalind], button);
    QTest::qWait(500);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, kAppTitle);
    QCOMPARE(m_messages.at(0).icon, common::MessageIcon::Stop);
    QVERIFY2(m_messages.at(0).text.contains(sound), qPrintable(m_messages.at(0).text));
    QCOMPARE(started(), QStringList());
    QCOMPARE(openWindows<DescriptionViewer>().size(), 0);
    // The menu stays usable: the other sound still works.
    QTest::mouseClick(m_menu->programButtons[kVeskalind],
                      button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
}

void TestMenuWindow::soundlessMachine_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("brokenClick");
    QTest::addColumn<int>("toldAtStart"); // messages once the music had its turn
    QTest::addColumn<bool>("starts");     // a left click starts the program
    QTest::addColumn<int>("toldAfter");   // messages after a left and a right click
    // An output that works: a click sound that cannot be opened still stops
    // its handler, with the message.
    QTest::newRow("dummy output, broken click sound") << "dummy" << true << 0 << false << 1;
    // No output at all: told once, at the music; the programs start and the
    // descriptions show, silently.
    QTest::newRow("no output") << "no-such-driver" << false << 1 << true << 1;
    QTest::newRow("no output, broken click sound") << "no-such-driver" << true << 1 << true << 1;
}

void TestMenuWindow::soundlessMachine()
{
    QFETCH(QString, driver);
    QFETCH(bool, brokenClick);
    QFETCH(int, toldAtStart);
    QFETCH(bool, starts);
    QFETCH(int, toldAfter);
    if (!childrun::inChild()) {
        // The first failure of a process is told: a process of its own.
        QProcessEnvironment env;
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
        const QString failure = childrun::run(env);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    if (brokenClick)
        QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("サウンド/CLICK.WAV")), "not a sound at all"));
    showMenu();
    QTRY_COMPARE(m_messages.size(), toldAtStart);
    QTest::qWait(200); // no further message comes from the music
    QCOMPARE(m_messages.size(), toldAtStart);
    QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::LeftButton);
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
    if (starts)
        QTRY_COMPARE(started(), QStringList{QStringLiteral("Hobrenzel")});
    QCOMPARE(openWindows<DescriptionViewer>().size(), 1);
    QCOMPARE(m_messages.size(), toldAfter);
    for (const common::MessageRecord &message : std::as_const(m_messages)) {
        QCOMPARE(message.title, kAppTitle);
        QCOMPARE(message.icon, common::MessageIcon::Stop);
    }
    if (!starts) {
        QTest::qWait(500);
        QCOMPARE(started(), QStringList());
    }
}

void TestMenuWindow::brokenMusicIsTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The audio library took these for MIDI by their name and played
    // nothing, without a word.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("a text") << QByteArray("Tollimark1.mid のかわりに置いた文章です。\n");
    QTest::newRow("a WAV") << fixtures::sineWav(0.5);
    QTest::newRow("a tune cut off") << fixtures::shortMidi().left(30);
}

void TestMenuWindow::brokenMusicIsTold()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("サウンド/Tollimark1.mid")), bytes));
    auto toldOfTheMusic = [this](int message) {
        const common::MessageRecord &told = m_messages.at(message);
        return told.title == kAppTitle && told.icon == common::MessageIcon::Stop
            && told.text.contains(QStringLiteral("Tollimark1.mid")) && told.text.contains(QStringLiteral("再生できません"));
    };
    // At the start, as every broken sound is told.
    showMenu();
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY2(toldOfTheMusic(0), qPrintable(m_messages.at(0).text));
    QVERIFY(!musicIsOn());
    // And again on the background's left click, which starts the music.
    QTest::mouseClick(m_menu.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(toldOfTheMusic(1), qPrintable(m_messages.at(1).text));
    // The menu goes on: a program starts with its click sound.
    QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::LeftButton);
    QTRY_COMPARE(started(), QStringList{QStringLiteral("Hobrenzel")});
    QCOMPARE(m_messages.size(), 2);
}

void TestMenuWindow::outputComesBack_data()
{
    // Programs started while no audio output can be opened, after the one
    // in use was lost; then the output is there again.
    QTest::addColumn<int>("startsWithoutOutput");
    QTest::newRow("back at once") << 0;
    QTest::newRow("back after two starts") << 2;
}

void TestMenuWindow::outputComesBack()
{
    QFETCH(int, startsWithoutOutput);
    if (!childrun::inChild()) {
        // Whether the output was told about, and the limit on file sizes that
        // takes the output away, are the process's: a process of its own.
        const QString failure = childrun::run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    QTemporaryDir outputs;
    const QString first = outputs.filePath(QStringLiteral("first.raw"));
    QVERIFY(outage::nextOutput(first));
    // Music that plays on long after the output is lost.
    QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("サウンド/Tollimark1.mid")), fixtures::shortMidi(20)));
    showMenu();
    QTRY_VERIFY_WITH_TIMEOUT(fixtures::peakAfter(first, 0) > 500, 10000);

    // The output goes away under the running menu, which notices.
    QVERIFY(outage::cutOff(first));
    QTRY_VERIFY_WITH_TIMEOUT(!common::soundIsPlaying(QStringLiteral("mcifile")), 10000);

    // No output to be had: told once, and the programs start all the same.
    QVERIFY(outage::nextOutput(outputs.filePath(QStringLiteral("no such folder/out.raw"))));
    QStringList expected;
    for (int i = 0; i < startsWithoutOutput; ++i) {
        QTest::mouseClick(m_menu->programButtons[kHobrenzel], Qt::LeftButton);
        expected << QStringLiteral("Hobrenzel");
        QTRY_COMPARE(started(), expected);
    }
    QCOMPARE(m_messages.size(), startsWithoutOutput > 0 ? 1 : 0);
    for (const common::MessageRecord &message : std::as_const(m_messages)) {
        QCOMPARE(message.icon, common::MessageIcon::Stop);
        QVERIFY2(message.text.contains(QStringLiteral("オーディオ デバイス")), qPrintable(message.text));
    }
    const qsizetype told = m_messages.size();

    // The sound server is back: the background's click plays the music again,
    // on a new output.
    const QString restarted = outputs.filePath(QStringLiteral("restarted.raw"));
    QVERIFY(outage::nextOutput(restarted));
    QTest::mouseClick(m_menu.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(musicIsOn());
    QTRY_VERIFY_WITH_TIMEOUT(fixtures::peakAfter(restarted, 0) > 500, 10000);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QCOMPARE(m_messages.size(), told);
}

void TestMenuWindow::captionsShowWhole()
{
    showMenu();
    // The title and each program's name inside their boxes, clear of the
    // edges (the substitute face is wider than the original one).
    const QImage title = m_menu->titleLabel->grab().toImage();
    QVERIFY(!ink::touchesEdge(title, m_menu->titleLabel->contentsRect(), qRgb(0, 0, 0xFF)));
    for (int i = 0; i < 4; ++i) {
        common::GraphicalButton *button = m_menu->programButtons[i];
        button->clearFocus(); // no focus frame over the face
        const QImage image = button->grab().toImage();
        const QRect face = button->rect().adjusted(2, 2, -2, -2);
        const QRgb colour = button->backColor().rgb();
        QVERIFY2(!ink::bounds(image, face, colour).isNull(), qPrintable(button->text()));
        QVERIFY2(!ink::touchesEdge(image, face, colour), qPrintable(button->text()));
    }
}

void TestMenuWindow::endsOnSignal_data()
{
    childrun::addSignalRows();
}

void TestMenuWindow::endsOnSignal()
{
    QFETCH(int, signal);
    if (!childrun::inChild()) {
        // A program that ignored the signal would run on; this one ends.
        const childrun::Ending ending = childrun::endBySignal(signal);
        QVERIFY2(ending.ended, "still running after the signal");
        qInfo("ended %lld ms after the signal", ending.msAfterSignal);
        QVERIFY2(ending.passed, ending.output.constData());
        return;
    }
    // As the program itself starts: the shared start-up, then the menu with
    // its music open.
    common::setUpApplication(*qApp, {kProgramName, QString(), QString()});
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    childrun::announceReady();
    const int rc = QCoreApplication::exec();
    // The menu was closed as its close button would close it: the sound
    // stopped with it.
    QCOMPARE(rc, 128 + signal);
    QVERIFY(!m_menu->isVisible());
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestMenuWindow::titleLabel()
{
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTest::mouseClick(m_menu->titleLabel, Qt::RightButton);
    QCOMPARE(openWindows<DescriptionViewer>().at(0)->windowTitle(), QStringLiteral("Fennowickについて"));
    QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
    QCOMPARE(openWindows<AboutBox>().size(), 1);
    // Neither touches the music.
    QVERIFY(musicIsOn());
}

void TestMenuWindow::background_data()
{
    QTest::addColumn<bool>("musicFile");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("playingAfter");
    QTest::newRow("left restarts the music") << true << Qt::LeftButton << true;
    QTest::newRow("right stops it") << true << Qt::RightButton << false;
    QTest::newRow("middle does nothing") << true << Qt::MiddleButton << true;
    QTest::newRow("left without the music file changes nothing") << false << Qt::LeftButton << true;
}

void TestMenuWindow::background()
{
    QFETCH(bool, musicFile);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, playingAfter);
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    if (!musicFile)
        QVERIFY(QFile::remove(m_suite.filePath(QStringLiteral("サウンド/Tollimark1.mid"))));
    QTest::mouseClick(m_menu.get(), button, {}, QPoint(5, 5));
    QCOMPARE(musicIsOn(), playingAfter);
    QVERIFY(m_messages.isEmpty());
}

void TestMenuWindow::launcherRunsWhileAWindowIsOpen()
{
    // The program's own event loop decides when the launcher ends: closing
    // the menu ends it only once the about box, kept out of the task bar,
    // has closed too.
    showMenu();
    int step = 0;
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(m_menu->titleLabel, Qt::LeftButton);
        QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::RightButton);
        m_menu->close();
        openWindows<DescriptionViewer>().at(0)->close();
        step = 1;
        QTimer::singleShot(300, this, [&] {
            step = 2;
            QTest::mouseClick(openWindows<AboutBox>().at(0)->okButton, Qt::LeftButton);
        });
    });
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(2); });
    const int rc = QCoreApplication::exec();
    QCOMPARE(step, 2);
    QCOMPARE(rc, 0);
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile"))); // closing the menu stopped the sound
}

void TestMenuWindow::accessibilityTree()
{
    showMenu();
    const QList<QWidget *> clickable{m_menu->titleLabel, m_menu->programButtons[kVeskalind],
                                     m_menu->programButtons[kBrenquist], m_menu->programButtons[kHobrenzel],
                                     m_menu->programButtons[kQuendrilo]};
    A11Y_VERIFY_WINDOW(m_menu.get(), QAccessible::Window, clickable);
}

QTEST_MAIN(TestMenuWindow)
#include "tst_menu_window.moc"
