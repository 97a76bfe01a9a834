// The launcher's menu as a user meets it, by mouse, by keys and through the
// accessibility bus, in a temporary suite folder whose "programs" are small
// scripts that write a line when started, so each start is observed rather
// than assumed.

#include "launcher/form1.h"
#include "launcher/form14.h"
#include "launcher/form2.h"
#include "launcher/form3.h"

#include "common/accessibility.h"
#include "common/childrun.h"
#include "common/ink.h"
#include "common/sound.h"
#include "common/soundfixtures.h"
#include "common/textfile.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <chrono>
#include <csignal>

using tollimark::Form1;
using tollimark::Form14;
using tollimark::Form2;
using tollimark::Form3;

namespace {

const char *const kProgramFiles[] = {"Veskalind", "Brenquist", "Hobrenzel", "Quendriloその２.exe"};

template<typename T>
QList<T *> openWindows()
{
    QList<T *> found;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            found.append(t);
    }
    return found;
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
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
    void captionsShowWhole();
    void endsOnSignal_data();
    void endsOnSignal();
    void viewerIsReused();
    void missingDescription();
    void descriptionInUtf8WithLf();
    void descriptionOfOneLongLine();
    void titleLabel();
    void background_data();
    void background();
    void aboutBox();
    void aboutBoxCaption();
    void launcherRunsWhileAWindowIsOpen();
    void accessibilityTree_data();
    void accessibilityTree();
    void escapeClosesSecondaryWindows();
    void keyboardAlone();
    void aboutBoxTextUnderDarkPalette();

private:
    QStringList started() const;
    // The music is open and was started (however far it has played).
    static bool musicIsOn();
    void writeDescription(const QString &name, const QByteArray &bytes);
    void showMenu();
    // The program started (none when empty) and the viewer's title (no
    // viewer when empty).
    void expectOutcome(const QString &startedProgram, const QString &viewerTitle);

    QTemporaryDir m_suite;
    std::unique_ptr<Form3> m_menu;
    QList<common::MessageRecord> m_messages;
};

void TestLauncher::initTestCase()
{
    qputenv("SDL_DISKAUDIOFILE", QByteArray(m_suite.path().toLocal8Bit() + "/../launcher-audio.raw"));
}

void TestLauncher::init()
{
    QVERIFY(m_suite.isValid());
    QDir suite(m_suite.path());
    suite.removeRecursively();
    QVERIFY(suite.mkpath(QStringLiteral("サウンド")));
    QVERIFY(suite.mkpath(QStringLiteral("Fennowicktext")));
    QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/CLICK.WAV")), fixtures::sineWav(1.5, 2000)));
    QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/GS1.WAV")), fixtures::sineWav(1.5, 800)));
    QVERIFY(fixtures::writeFile(suite.filePath(QStringLiteral("サウンド/Tollimark1.mid")), fixtures::shortMidi()));
    for (const char *program : kProgramFiles) {
        const QString path = suite.filePath(QString::fromUtf8(program));
        QVERIFY(fixtures::writeFile(path, "#!/bin/sh\nbasename \"$0\" >> \"$(dirname \"$0\")/started.txt\"\n"));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
    }
    writeDescription(QStringLiteral("Veskalind"), common::encodeWindows31J(QStringLiteral("色の実験室です。\r\n\r\n使い方①")));
    writeDescription(QStringLiteral("Brenquist"), common::encodeWindows31J(QStringLiteral("計算ドリル\r\n")));
    writeDescription(QStringLiteral("Fennowick"), common::encodeWindows31J(QStringLiteral("Fennowick の説明\r\n")));
    m_messages.clear();
    common::setMessageBoxSink([this](const common::MessageRecord &r) { m_messages.append(r); });
}

void TestLauncher::cleanup()
{
    m_menu.reset();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    common::stopSound();
    common::setMessageBoxSink({});
    QApplication::setPalette(QPalette());
}

QStringList TestLauncher::started() const
{
    const auto lines = common::readTextLines(m_suite.filePath(QStringLiteral("started.txt")));
    return lines.value_or(QStringList());
}

bool TestLauncher::musicIsOn()
{
    const common::SoundDeviceState sound = common::soundDeviceState(QStringLiteral("mcifile"));
    return sound.played && QFileInfo(sound.path).fileName() == QStringLiteral("Tollimark1.mid");
}

void TestLauncher::writeDescription(const QString &name, const QByteArray &bytes)
{
    QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("Fennowicktext/%1について.txt").arg(name)), bytes));
}

void TestLauncher::showMenu()
{
    m_menu = std::make_unique<Form3>(m_suite.path());
    common::showModeless(m_menu.get());
    QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
}

void TestLauncher::expectOutcome(const QString &startedProgram, const QString &viewerTitle)
{
    if (startedProgram.isEmpty()) {
        QTest::qWait(500);
        QCOMPARE(started(), QStringList());
    } else {
        QTRY_COMPARE(started(), QStringList{startedProgram});
    }
    const QList<Form1 *> viewers = openWindows<Form1>();
    QCOMPARE(viewers.size(), viewerTitle.isEmpty() ? 0 : 1);
    if (!viewerTitle.isEmpty())
        QCOMPARE(viewers.at(0)->windowTitle(), viewerTitle);
}

void TestLauncher::musicAtLoad()
{
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(m_messages.isEmpty());
}

void TestLauncher::musicWithoutAFirstFrame()
{
    // A menu shown but not drawn (as one started minimized or covered) plays
    // its music all the same.
    m_menu = std::make_unique<Form3>(m_suite.path());
    m_menu->setUpdatesEnabled(false);
    m_menu->show();
    QTRY_VERIFY(musicIsOn());
    QVERIFY(m_messages.isEmpty());
}

void TestLauncher::colourRotation()
{
    m_menu = std::make_unique<Form3>(m_suite.path());
    auto colourOf = [this](int i) { return m_menu->button(i)->grab().toImage().pixelColor(6, 6); };
    // Before the first tick: the design colours; the timer waits for the
    // window's activation.
    const QColor design[] = {QColor(0xFFC0FF), QColor(0xC0FFFF), QColor(0xFFFFC0), QColor(0xC0C0FF)};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourOf(i), design[i]);
    QVERIFY(!m_menu->Timer1.isActive());

    QSignalSpy ticks(&m_menu->Timer1, &QTimer::timeout);
    common::showModeless(m_menu.get());
    QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
    QVERIFY(m_menu->Timer1.isActive());
    QCOMPARE(m_menu->Timer1.interval(), 700); // set by the window's activation

    // From here the test gives the ticks itself, one timer event each, so
    // every tick is counted whatever the machine's speed: the timer stays
    // armed (its timer events still reach Timer1_Timer) but far off. Ticks
    // the timer gave on its own so far are counted in.
    m_menu->Timer1.setInterval(std::chrono::hours(1));
    const int given = int(ticks.count());
    const QColor P(0xFFB9FF), C(0xB9FFFF), Y(0xFFFFB9), B(0xB9B9FF);
    const QColor table[4][4] = {{C, Y, B, P}, {Y, B, P, C}, {B, P, C, Y}, {P, C, Y, B}};
    for (int tick = given; tick < given + 9; ++tick) {
        QTimerEvent event(m_menu->Timer1.timerId());
        QCoreApplication::sendEvent(&m_menu->Timer1, &event);
        QCOMPARE(ticks.count(), tick + 1);
        // The step counter runs 2, 3, 4, 5, then 5 turns back into 1 and on to 2.
        QCOMPARE(m_menu->colourStep(), tick % 4 + 2);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colourOf(i), table[tick % 4][i]);
    }
}

void TestLauncher::programButton_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("startedProgram");
    QTest::addColumn<QString>("viewerTitle");
    QTest::newRow("left on Veskalind") << 0 << Qt::LeftButton << "Veskalind" << "";
    QTest::newRow("left on Brenquist") << 1 << Qt::LeftButton << "Brenquist" << "";
    QTest::newRow("left on Hobrenzel") << 2 << Qt::LeftButton << "Hobrenzel" << "";
    QTest::newRow("left on Quendrilo") << 3 << Qt::LeftButton << "Quendriloその２.exe" << "";
    QTest::newRow("right on Veskalind") << 0 << Qt::RightButton << "" << "Veskalindについて";
    QTest::newRow("right on Brenquist") << 1 << Qt::RightButton << "" << "Brenquistについて";
    QTest::newRow("middle on Veskalind") << 0 << Qt::MiddleButton << "" << "";
}

void TestLauncher::programButton()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, startedProgram);
    QFETCH(QString, viewerTitle);
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));

    QTest::mouseClick(m_menu->button(index), button);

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

void TestLauncher::startsTwice()
{
    showMenu();
    QTest::mouseClick(m_menu->Command3, Qt::LeftButton);
    QTest::mouseClick(m_menu->Command3, Qt::LeftButton);
    QTRY_COMPARE(started(), (QStringList{QStringLiteral("Hobrenzel"), QStringLiteral("Hobrenzel")}));
}

void TestLauncher::keysAndPressActions_data()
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
    QTest::newRow("return starts") << 0 << int(Qt::Key_Return) << none << "" << "Veskalind" << "" << false;
    QTest::newRow("space starts") << 2 << int(Qt::Key_Space) << none << "" << "Hobrenzel" << "" << false;
    QTest::newRow("keypad enter starts") << 3 << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                         << "" << "Quendriloその２.exe" << "" << false;
    QTest::newRow("press action starts") << 1 << 0 << none << press << "Brenquist" << "" << false;
    QTest::newRow("menu key describes") << 0 << int(Qt::Key_Menu) << none << "" << "" << "Veskalindについて"
                                        << false;
    QTest::newRow("shift+f10 describes") << 1 << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                                         << "" << "Brenquistについて" << false;
    QTest::newRow("show-menu action describes") << 0 << 0 << none << menu << "" << "Veskalindについて" << false;
    QTest::newRow("title: return opens the about box") << -1 << int(Qt::Key_Return) << none << "" << "" << ""
                                                       << true;
    QTest::newRow("title: press opens the about box") << -1 << 0 << none << press << "" << "" << true;
    QTest::newRow("title: menu key describes the suite") << -1 << int(Qt::Key_Menu) << none << "" << ""
                                                         << "Fennowickについて" << false;
    QTest::newRow("title: show-menu action describes the suite") << -1 << 0 << none << menu << ""
                                                                 << "Fennowickについて" << false;
}

void TestLauncher::keysAndPressActions()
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
    QWidget *control = index < 0 ? static_cast<QWidget *>(m_menu->Label1) : m_menu->button(index);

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
    QCOMPARE(openWindows<Form2>().size(), aboutBox ? 1 : 0);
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

void TestLauncher::missingSoundsStillStart()
{
    QVERIFY(QDir(m_suite.filePath(QStringLiteral("サウンド"))).removeRecursively());
    showMenu();
    QTest::mouseClick(m_menu->Command2, Qt::LeftButton);
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    QTRY_COMPARE(started(), QStringList{QStringLiteral("Brenquist")});
    QCOMPARE(openWindows<Form1>().size(), 1);
    QVERIFY(m_messages.isEmpty());
}

void TestLauncher::deviceErrorStopsTheHandler_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QByteArray>("bytes");
    // Once this header ended the launcher inside the audio library.
    QTest::newRow("click sound with no channels") << "CLICK.WAV" << Qt::LeftButton << fixtures::zeroChannelWav();
    QTest::newRow("click sound") << "CLICK.WAV" << Qt::LeftButton << QByteArray("not a sound at all");
    QTest::newRow("right-click sound") << "GS1.WAV" << Qt::RightButton << QByteArray("not a sound at all");
}

void TestLauncher::deviceErrorStopsTheHandler()
{
    QFETCH(QString, sound);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QByteArray, bytes);
    // A sound file that no decoder accepts: the device refuses to open it.
    QVERIFY(fixtures::writeFile(m_suite.filePath(QStringLiteral("サウンド/") + sound), bytes));
    showMenu();
    QTest::mouseClick(m_menu->Command1, button);
    QTest::qWait(500);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Tollimark211"));
    QCOMPARE(m_messages.at(0).icon, common::MessageIcon::Stop);
    QVERIFY2(m_messages.at(0).text.contains(sound), qPrintable(m_messages.at(0).text));
    QCOMPARE(started(), QStringList());
    QCOMPARE(openWindows<Form1>().size(), 0);
    // The menu stays usable: the other sound still works.
    QTest::mouseClick(m_menu->Command1, button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
}

void TestLauncher::soundlessMachine_data()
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

void TestLauncher::soundlessMachine()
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
    QTest::mouseClick(m_menu->Command3, Qt::LeftButton);
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    if (starts)
        QTRY_COMPARE(started(), QStringList{QStringLiteral("Hobrenzel")});
    QCOMPARE(openWindows<Form1>().size(), 1);
    QCOMPARE(m_messages.size(), toldAfter);
    for (const common::MessageRecord &message : std::as_const(m_messages)) {
        QCOMPARE(message.title, QStringLiteral("Tollimark211"));
        QCOMPARE(message.icon, common::MessageIcon::Stop);
    }
    if (!starts) {
        QTest::qWait(500);
        QCOMPARE(started(), QStringList());
    }
}

void TestLauncher::captionsShowWhole()
{
    showMenu();
    // The title and each program's name inside their boxes, clear of the
    // edges (the substitute face is wider than the original one).
    const QImage title = m_menu->Label1->grab().toImage();
    QVERIFY(!ink::touchesEdge(title, m_menu->Label1->contentsRect(), qRgb(0, 0, 0xFF)));
    for (int i = 0; i < 4; ++i) {
        common::GraphicalButton *button = m_menu->button(i);
        button->clearFocus(); // no focus frame over the face
        const QImage image = button->grab().toImage();
        const QRect face = button->rect().adjusted(2, 2, -2, -2);
        const QRgb colour = button->backColor().rgb();
        QVERIFY2(!ink::bounds(image, face, colour).isNull(), qPrintable(button->text()));
        QVERIFY2(!ink::touchesEdge(image, face, colour), qPrintable(button->text()));
    }
}

void TestLauncher::endsOnSignal_data()
{
    childrun::addSignalRows();
}

void TestLauncher::endsOnSignal()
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
    common::setUpApplication(*qApp, {QStringLiteral("Tollimark"), QString(), QString()});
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

void TestLauncher::viewerIsReused()
{
    showMenu();
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    QTest::mouseClick(m_menu->Command2, Qt::RightButton);
    const QList<Form1 *> viewers = openWindows<Form1>();
    QCOMPARE(viewers.size(), 1);
    QCOMPARE(viewers.at(0)->windowTitle(), QStringLiteral("Brenquistについて"));
    QCOMPARE(viewers.at(0)->textBox->toPlainText(), QStringLiteral("計算ドリル\n"));

    // OK closes it; the next description opens a fresh viewer.
    QTest::mouseClick(viewers.at(0)->okButton, Qt::LeftButton);
    QTRY_COMPARE(openWindows<Form1>().size(), 0);
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    QTRY_COMPARE(openWindows<Form1>().size(), 1);
    QCOMPARE(openWindows<Form1>().at(0)->textBox->toPlainText(), QStringLiteral("色の実験室です。\n\n使い方①\n"));
}

void TestLauncher::missingDescription()
{
    QVERIFY(QFile::remove(m_suite.filePath(QStringLiteral("Fennowicktext/Veskalindについて.txt"))));
    showMenu();
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.at(0).title, QStringLiteral("Tollimark211"));
    QCOMPARE(m_messages.at(0).icon, common::MessageIcon::None);
    QCOMPARE(m_messages.at(0).text, QStringLiteral("ファイルが見つかりません。\n"
                                                   "「Fennowicktext」フォルダーを同じところに入れてください。"));
    QCOMPARE(openWindows<Form1>().size(), 0);
}

void TestLauncher::descriptionInUtf8WithLf()
{
    writeDescription(QStringLiteral("Hobrenzel"), QByteArray("\xe5\xa5\x89\xe4\xbb\x95\n2\xe8\xa1\x8c\xe7\x9b\xae\n"));
    writeDescription(QStringLiteral("Quendrilo"), QByteArray());
    showMenu();
    QTest::mouseClick(m_menu->Command3, Qt::RightButton);
    QCOMPARE(openWindows<Form1>().at(0)->textBox->toPlainText(), QStringLiteral("奉仕\n2行目\n"));
    QTest::mouseClick(m_menu->Command4, Qt::RightButton); // an empty file shows an empty text
    QCOMPARE(openWindows<Form1>().at(0)->windowTitle(), QStringLiteral("Quendriloについて"));
    QCOMPARE(openWindows<Form1>().at(0)->textBox->toPlainText(), QString());
}

void TestLauncher::descriptionOfOneLongLine()
{
    // 256 KB without a line break once took the viewer seconds: it is given
    // the text in lines it lays out in linear time, and all of it is there.
    const QByteArray line(256 * 1024, 'x');
    writeDescription(QStringLiteral("Veskalind"), line);
    showMenu();
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    const QList<Form1 *> viewers = openWindows<Form1>();
    QCOMPARE(viewers.size(), 1);
    const QTextDocument *text = viewers.first()->textBox->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() - 1 <= common::kLongestShownLine);
    QCOMPARE(text->toPlainText().remove(QLatin1Char('\n')), QString::fromLatin1(line));
}

void TestLauncher::titleLabel()
{
    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTest::mouseClick(m_menu->Label1, Qt::RightButton);
    QCOMPARE(openWindows<Form1>().at(0)->windowTitle(), QStringLiteral("Fennowickについて"));
    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    QCOMPARE(openWindows<Form2>().size(), 1);
    // Neither touches the music.
    QVERIFY(musicIsOn());
}

void TestLauncher::background_data()
{
    QTest::addColumn<bool>("musicFile");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("playingAfter");
    QTest::newRow("left restarts the music") << true << Qt::LeftButton << true;
    QTest::newRow("right stops it") << true << Qt::RightButton << false;
    QTest::newRow("middle does nothing") << true << Qt::MiddleButton << true;
    QTest::newRow("left without the music file changes nothing") << false << Qt::LeftButton << true;
}

void TestLauncher::background()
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

void TestLauncher::aboutBox()
{
    showMenu();
    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    QList<Form2 *> boxes = openWindows<Form2>();
    QCOMPARE(boxes.size(), 1);
    Form2 *box = boxes.at(0);
    // The suite's version 3.0.7, minor and revision run together.
    QCOMPARE(box->Label3->text(), QStringLiteral("バージョン  3.07"));
    QCOMPARE(Form2::versionLine(2, 1, 5), QStringLiteral("バージョン  2.15"));
    QCOMPARE(Form2::versionLine(10, 0, 12), QStringLiteral("バージョン  10.012"));

    // The window is cut to the ellipse inscribed in 450 x 200 pixels.
    const QRegion region = box->mask();
    QVERIFY(region.contains(QPoint(225, 100)));
    QVERIFY(region.contains(QPoint(5, 100)));
    QVERIFY(!region.contains(QPoint(3, 3)));       // top-left corner
    QVERIFY(!region.contains(QPoint(box->width() - 3, 3)));
    QCOMPARE(box->height(), 202);
    QVERIFY(!region.contains(QPoint(225, 201))); // below the ellipse, inside the window
    QVERIFY(!region.contains(QPoint(5, 195)));      // bottom-left corner

    // Opening it again keeps one box.
    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    QCOMPARE(openWindows<Form2>().size(), 1);

    // Its picture, with any button, leads to the modal picture window.
    QTest::mouseClick(box->Image1, Qt::RightButton);
    QTRY_COMPARE(openWindows<Form2>().size(), 0);
    const QList<Form14 *> pictures = openWindows<Form14>();
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(QApplication::activeModalWidget(), pictures.at(0));
    QCOMPARE(pictures.at(0)->size(), QSize(498, 374));
    QTest::mouseClick(pictures.at(0)->picture, Qt::LeftButton);
    QTRY_COMPARE(openWindows<Form14>().size(), 0);
}

void TestLauncher::aboutBoxCaption()
{
    showMenu();
    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    Form2 *box = openWindows<Form2>().at(0);
    box->Command1->clearFocus(); // no focus frame over the caption
    // "Ｏ Ｋ ！" reads as such: the exclamation mark, the last character,
    // keeps its dot apart from its stroke.
    const QImage image = box->Command1->grab().toImage();
    const QRect face = box->Command1->rect().adjusted(2, 2, -2, -2);
    const QRgb colour = box->Command1->backColor().rgb();
    QCOMPARE(ink::columnRuns(image, face, colour), 3);
    int lastColumn = face.right();
    while (lastColumn > face.left() && ink::rowRuns(image, QRect(lastColumn, face.top(), 1, face.height()), colour) == 0)
        --lastColumn;
    int firstColumn = lastColumn;
    while (ink::rowRuns(image, QRect(firstColumn - 1, face.top(), 1, face.height()), colour) > 0)
        --firstColumn;
    QCOMPARE(ink::rowRuns(image, QRect(firstColumn, face.top(), lastColumn - firstColumn + 1, face.height()), colour), 2);
}

void TestLauncher::launcherRunsWhileAWindowIsOpen()
{
    // The program's own event loop decides when the launcher ends: closing
    // the menu ends it only once the about box, kept out of the task bar,
    // has closed too.
    showMenu();
    int step = 0;
    QTimer::singleShot(0, this, [&] {
        QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
        QTest::mouseClick(m_menu->Command1, Qt::RightButton);
        m_menu->close();
        openWindows<Form1>().at(0)->close();
        step = 1;
        QTimer::singleShot(300, this, [&] {
            step = 2;
            QTest::mouseClick(openWindows<Form2>().at(0)->Command1, Qt::LeftButton);
        });
    });
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(2); });
    const int rc = QCoreApplication::exec();
    QCOMPARE(step, 2);
    QCOMPARE(rc, 0);
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile"))); // closing the menu stopped the sound
}

void TestLauncher::accessibilityTree_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("menu") << "Form3";
    QTest::newRow("description viewer") << "Form1";
    QTest::newRow("about box") << "Form2";
    QTest::newRow("picture") << "Form14";
}

void TestLauncher::accessibilityTree()
{
    QFETCH(QString, window);
    showMenu();
    QWidget *shown = m_menu.get();
    QList<QWidget *> clickable{m_menu->Label1, m_menu->Command1, m_menu->Command2, m_menu->Command3,
                               m_menu->Command4};
    if (window == QLatin1String("Form1")) {
        QTest::mouseClick(m_menu->Command1, Qt::RightButton);
        Form1 *viewer = openWindows<Form1>().at(0);
        shown = viewer;
        clickable = {viewer->okButton};
    } else if (window == QLatin1String("Form2") || window == QLatin1String("Form14")) {
        QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
        Form2 *box = openWindows<Form2>().at(0);
        shown = box;
        clickable = {box->Command1, box->Image1};
        if (window == QLatin1String("Form14")) {
            QTest::mouseClick(box->Image1, Qt::LeftButton);
            Form14 *picture = openWindows<Form14>().at(0);
            shown = picture;
            clickable = {picture->picture};
        }
    }
    A11Y_VERIFY_WINDOW(shown, shown == m_menu.get() ? QAccessible::Window : QAccessible::Dialog, clickable);
}

void TestLauncher::escapeClosesSecondaryWindows()
{
    showMenu();
    QTest::mouseClick(m_menu->Command1, Qt::RightButton);
    Form1 *viewer = openWindows<Form1>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    viewer->textBox->setFocus();
    QTest::keyClick(viewer->textBox, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<Form1>().size(), 0);

    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    Form2 *box = openWindows<Form2>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<Form2>().size(), 0);

    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    QTest::mouseClick(openWindows<Form2>().at(0)->Image1, Qt::LeftButton);
    Form14 *picture = openWindows<Form14>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(picture));
    QTest::keyClick(picture, Qt::Key_Escape);
    QTRY_COMPARE(openWindows<Form14>().size(), 0);
    // The menu is usable again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestLauncher::keyboardAlone()
{
    // From the title to the picture and back, by keys only.
    showMenu();
    m_menu->Label1->setFocus();
    QTest::keyClick(m_menu->Label1, Qt::Key_Space);
    Form2 *box = openWindows<Form2>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(QApplication::focusWidget(), box->Command1); // OK has the focus
    QTest::keyClick(box->Command1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box->Image1);
    QTest::keyClick(box->Image1, Qt::Key_Return);
    QTRY_COMPARE(openWindows<Form14>().size(), 1);
    Form14 *picture = openWindows<Form14>().at(0);
    QVERIFY(QTest::qWaitForWindowActive(picture));
    QCOMPARE(QApplication::focusWidget(), picture->picture);
    QTest::keyClick(picture->picture, Qt::Key_Space);
    QTRY_COMPARE(openWindows<Form14>().size(), 0);
}

void TestLauncher::aboutBoxTextUnderDarkPalette()
{
    // A dark desktop gives white text by default; the box's lines on its
    // #C0C0FF ground stay dark.
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    showMenu();
    QTest::mouseClick(m_menu->Label1, Qt::LeftButton);
    Form2 *box = openWindows<Form2>().at(0);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QRgb ground = qRgb(0xC0, 0xC0, 0xFF);
    for (QWidget *label : {box->Label1, box->Label2, box->Label3})
        QVERIFY(ink::darkLetters(label->grab().toImage(), label->rect(), ground) > 10);
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
