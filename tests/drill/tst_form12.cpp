// The make-10 window: the input rule and its message, the full-box key
// rule, focus on pointer moves over the background, the result list and the
// closing sound with a missing, a playable and a broken sound file.

#include "drill/form12.h"

#include "common/childrun.h"
#include "common/sound.h"
#include "common/soundfixtures.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/label.h"
#include "common/ui/messages.h"
#include "common/ui/palette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace brenquist;

namespace {

QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

// Each test gets a fresh Form12 on a new temporary folder, because init and cleanup run around
// every test function and every data row; no window, sound or recorded message carries over
// between them.
class TestForm12 final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLooks();
    void searchShowsLines();
    void rejectedInput_data();
    void rejectedInput();
    void acceptedInputWithoutMessage_data();
    void acceptedInputWithoutMessage();
    void fullBoxKeyRule_data();
    void fullBoxKeyRule();
    void enterNeverSearches();
    void secondSearchReplacesFirst();
    void pointerOverBackgroundFocusesDigitBox();
    void closingSoundPlaysAndStops();
    void brokenSoundStopsSearch_data();
    void brokenSoundStopsSearch();
    void searchRunsWithoutAudioOutput_data();
    void searchRunsWithoutAudioOutput();

private:
    Form12 &openWindow(const QString &appFolder);
    void search(const QString &text);

    // Created in init and reset in cleanup, which also removes any sound folder a test wrote into
    // it.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Held as a QPointer so that cleanup's delete does nothing when a test never opened a window.
    QPointer<Form12> m_form;
    // Each message passed to the sink installed in init is appended here, so tests can count the
    // messages and inspect their title, text and icon.
    QList<common::MessageRecord> m_messages;
};

void TestForm12::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The sink is installed before any window opens, so messages from the first search are
    // captured; cleanup replaces it with an empty function.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
}

void TestForm12::cleanup()
{
    // The window goes first and the sound is stopped, in case a test left it playing. The folder
    // is removed last because the window was opened on it.
    delete m_form;
    common::stopSound();
    common::setMessageBoxSink({});
    m_messages.clear();
    m_folder.reset();
}

Form12 &TestForm12::openWindow(const QString &appFolder)
{
    // The window has no parent and takes appFolder as its application folder; tests that need a
    // sound file write it under this folder before calling here.
    m_form = new Form12(nullptr, appFolder);
    m_form->show();
    m_form->activateWindow();
    // QTRY_COMPARE returns from the function it is in when it fails, so it is wrapped in a lambda
    // returning void, since this function returns a reference. Key clicks and focus checks need
    // the window to be active first.
    [&] { QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_form.data())); }();
    return *m_form;
}

void TestForm12::search(const QString &text)
{
    // The text is set directly, which bypasses the key rule that fullBoxKeyRule checks, and then
    // the button is clicked. Pressing Enter would not work, as enterNeverSearches shows.
    m_form->Text1->setText(text);
    QTest::mouseClick(m_form->Command1, Qt::LeftButton);
}

void TestForm12::windowLooks()
{
    Form12 &form = openWindow(m_folder->path());
    QCOMPARE(form.windowTitle(), QStringLiteral("１＋２＋３＋４＝１０"));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(form.Text1->hasFocus());
    QVERIFY(form.Text1->text().isEmpty());
    QCOMPARE(form.List2->count(), 0);
    // The background colour is the window's own, read from its pixels.
    const QImage image = form.grab().toImage();
    // (3,3) lies in the window's margin. The second point is four pixels above the bottom of the
    // list at its horizontal centre, below where any row of the still-empty list would be.
    QCOMPARE(image.pixelColor(3, 3), common::rgb(0x80FFFF));
    const QPoint inList = form.List2->geometry().center();
    QCOMPARE(image.pixelColor(inList.x(), form.List2->geometry().bottom() - 4), common::rgb(0xA0FB82));
}

void TestForm12::searchShowsLines()
{
    Form12 &form = openWindow(m_folder->path());
    // The digits are typed one key at a time, unlike search(), so they pass through the box's own
    // key handling before the click.
    QTest::keyClicks(form.Text1, QStringLiteral("1234"));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    const QStringList lines = listLines(form.List2);
    // 1,2,3,4 gives 80 distinct lines. The first and last follow the search's enumeration order,
    // which tst_make10 checks in detail.
    QCOMPARE(lines.size(), 80);
    QCOMPARE(lines.first(), QStringLiteral("1+2+3+4"));
    QCOMPARE(lines.last(), QStringLiteral("4*3-2/1"));
    QVERIFY(form.Text1->hasFocus());
    QVERIFY(!form.Text1->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestForm12::rejectedInput_data()
{
    QTest::addColumn<QString>("text");
    // Every row fails to parse as exactly four digits. Set or pasted text is not held to the key
    // rule, which is how five or more characters can reach the search.
    QTest::newRow("empty") << "";
    QTest::newRow("three digits") << "123";
    QTest::newRow("five digits pasted") << "12345";
    QTest::newRow("long paste") << "1234567890";
    QTest::newRow("letter") << "12a4";
    QTest::newRow("minus sign") << "-123";
    QTest::newRow("decimal point") << "1.23";
    QTest::newRow("leading space") << " 123";
}

void TestForm12::rejectedInput()
{
    QFETCH(QString, text);
    Form12 &form = openWindow(m_folder->path());
    // A valid search first fills the list with 7 lines, so the check below shows that rejected
    // input replaces them instead of leaving the old results.
    search(QStringLiteral("5555"));
    QCOMPARE(form.List2->count(), 7);

    search(text);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, QStringLiteral("Brenquist"));
    QCOMPARE(m_messages[0].text, QStringLiteral("４桁の数字のみサポートしています"));
    QCOMPARE(m_messages[0].icon, common::MessageIcon::None);
    QCOMPARE(listLines(form.List2), QStringList{QStringLiteral("不可能でした")});
    // A rejected input also resets the stored digits to all zeros.
    QCOMPARE(form.digits(), (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(form.Text1->text(), text); // the box keeps what was typed
}

void TestForm12::acceptedInputWithoutMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("first");

    // 0000 and 1199 parse but have no solution, so they show the single failure line and no
    // message. Full-width digits give the same 90 lines as 0128.
    QTest::newRow("four zeros") << "0000" << 1 << "不可能でした";
    QTest::newRow("1199") << "1199" << 1 << "不可能でした";
    QTest::newRow("0128") << "0128" << 90 << "0+1*2+8";
    QTest::newRow("full-width digits") << "０１２８" << 90 << "0+1*2+8";
    QTest::newRow("4321") << "4321" << 80 << "4+3+2+1";
}

void TestForm12::acceptedInputWithoutMessage()
{
    QFETCH(QString, text);
    QFETCH(int, lineCount);
    QFETCH(QString, first);
    Form12 &form = openWindow(m_folder->path());
    search(text);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(form.List2->count(), lineCount);
    QCOMPARE(form.List2->item(0)->text(), first);
}

void TestForm12::fullBoxKeyRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    // The rule depends on the length, not on digits: with exactly four characters in the box, any
    // key first clears it. A printable key then leaves only its own character, and Backspace,
    // Delete or Return leave the box empty. With three or five characters, keys edit as usual.
    QTest::newRow("fifth digit starts anew") << "1234" << int(Qt::Key_5) << "5";
    QTest::newRow("backspace empties a full box") << "1234" << int(Qt::Key_Backspace) << "";
    QTest::newRow("delete empties a full box") << "1234" << int(Qt::Key_Delete) << "";
    QTest::newRow("enter empties a full box") << "1234" << int(Qt::Key_Return) << "";
    QTest::newRow("letter too") << "12ab" << int(Qt::Key_X) << "x";
    QTest::newRow("three digits grow") << "123" << int(Qt::Key_4) << "1234";
    QTest::newRow("backspace on three") << "123" << int(Qt::Key_Backspace) << "12";
    QTest::newRow("five pasted digits: normal backspace") << "12345" << int(Qt::Key_Backspace) << "1234";
}

void TestForm12::fullBoxKeyRule()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    Form12 &form = openWindow(m_folder->path());
    form.Text1->setText(before);
    // The cursor goes to the end with no selection, so in the rows where normal editing applies,
    // Backspace removes the last character.
    form.Text1->end(false);
    QTest::keyClick(form.Text1, Qt::Key(key));
    QCOMPARE(form.Text1->text(), after);
}

void TestForm12::enterNeverSearches()
{
    Form12 &form = openWindow(m_folder->path());
    QTest::keyClicks(form.Text1, QStringLiteral("123"));
    // Neither key starts a search. The text 123 would be rejected, so a search would have raised a
    // message, and none appears.
    QTest::keyClick(form.Text1, Qt::Key_Return);
    QTest::keyClick(form.Text1, Qt::Key_Enter);
    QCOMPARE(form.List2->count(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestForm12::secondSearchReplacesFirst()
{
    Form12 &form = openWindow(m_folder->path());
    // Each search clears the list before filling it: the 80 lines give way to 2, and then to the
    // single failure line.
    search(QStringLiteral("1234"));
    QCOMPARE(form.List2->count(), 80);
    search(QStringLiteral("2222"));
    QCOMPARE(listLines(form.List2), (QStringList{"2+2*2*2", "2*2*2+2"}));
    search(QStringLiteral("1111"));
    QCOMPARE(listLines(form.List2), QStringList{QStringLiteral("不可能でした")});
}

void TestForm12::pointerOverBackgroundFocusesDigitBox()
{
    Form12 &form = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    // Clicking inside the list moves focus off the digit box, which sets up a state the pointer
    // rule can change.
    QTest::mouseClick(form.List2->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(form.List2->hasFocus());

    // Over a control (the explanation label) the focus stays where it is.
    QTest::mouseMove(&form, form.Label4->geometry().center());
    // A fixed wait is used instead of QTRY, because the point is that focus does not change.
    QTest::qWait(50);
    QVERIFY(form.List2->hasFocus());

    // (4,4) is bare background outside every control, so moving the pointer there returns focus to
    // the digit box.
    QTest::mouseMove(&form, QPoint(4, 4));
    QTRY_VERIFY(form.Text1->hasFocus());
}

void TestForm12::closingSoundPlaysAndStops()
{
    // The form looks for catch.WAV in this subfolder of its application folder; the sine fixture
    // gives it a playable file.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    QFile wav(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(fixtures::sineWav(0.5, 500, 8000));
    wav.close();

    Form12 &form = openWindow(m_folder->path());
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    // 1111 has no solution, yet the sound starts, so it does not depend on finding a hit.
    search(QStringLiteral("1111"));
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(m_messages.isEmpty());

    form.close(); // its unload closes the device
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestForm12::brokenSoundStopsSearch_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray text("this is not a sound file at all");
    // When the sound fails, a Stop message appears and the hits are not listed, but an impossible
    // search still shows its failure line.
    QTest::newRow("hits are not shown") << "1234" << QStringList{} << text;
    QTest::newRow("impossible still says so") << "1111" << QStringList{QStringLiteral("不可能でした")} << text;
    // Once this header ended the program inside the audio library.
    QTest::newRow("WAV with no channels") << "1234" << QStringList{} << fixtures::zeroChannelWav();
}

void TestForm12::brokenSoundStopsSearch()
{
    QFETCH(QString, digits);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, bytes);
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    QFile wav(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(bytes);
    wav.close();

    Form12 &form = openWindow(m_folder->path());
    search(digits);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::Stop);
    QCOMPARE(m_messages[0].title, QStringLiteral("Brenquist"));
    QVERIFY(!m_messages[0].text.isEmpty());
    QCOMPARE(listLines(form.List2), shown);

    // Without the broken file the same search completes.
    QVERIFY(QFile::remove(wav.fileName()));
    m_messages.clear();
    search(digits);
    QVERIFY(m_messages.isEmpty());
    // 1234 lists 80 lines and 1111 lists the single failure line.
    QCOMPARE(form.List2->count(), digits == QLatin1String("1234") ? 80 : 1);
}

void TestForm12::searchRunsWithoutAudioOutput_data()
{
    QTest::addColumn<QByteArray>("sound");
    QTest::newRow("playable sound") << fixtures::sineWav(0.5, 500, 8000);
    QTest::newRow("broken sound") << QByteArray("this is not a sound file at all");
}

void TestForm12::searchRunsWithoutAudioOutput()
{
    QFETCH(QByteArray, sound);
    // The parent run starts this same test in a child process with the environment below, and an
    // empty string from run counts as success. Only the child, where inChild() is true, goes on to
    // the checks.
    if (!childrun::inChild()) {
        // A process of its own, on a machine with no audio output.
        QProcessEnvironment env;
        // Naming an SDL audio driver that does not exist means audio output cannot open in the
        // child.
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
        const QString failure = childrun::run(env);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    QFile wav(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(sound);
    wav.close();

    // The first search tells that there is no sound, and every search shows
    // its lines.
    Form12 &form = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::Stop);
    // Unlike a broken file with working output, here the lines are still shown after the Stop
    // message.
    QCOMPARE(form.List2->count(), 80);
    search(QStringLiteral("1111"));
    // The count stays at one, so the second search adds no message.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(listLines(form.List2), QStringList{QStringLiteral("不可能でした")});
}

QTEST_MAIN(TestForm12)
#include "tst_form12.moc"
