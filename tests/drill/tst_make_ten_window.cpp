// The make-10 window: the input rule and its message, the full-box key
// rule, focus on pointer moves over the background, the result list and the
// closing sound with a missing, a playable and a broken sound file, and
// with an audio output lost under the window and found again.

#include "drill/maketenwindow.h"

#include "common/audiooutage.h"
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

// Collects the text of each item from row 0 down, so a whole result list can be compared in one
// QCOMPARE; an empty list gives an empty QStringList.
QStringList listLines(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

// Each test opens one window over its own temporary app folder, and message boxes go into
// m_messages for the test to inspect.
class TestMakeTenWindow final : public QObject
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
    void soundComesBackWithTheOutput();

private:
    MakeTenWindow &openWindow(const QString &appFolder);
    void search(const QString &text);

    // The app folder handed to the window; sound files are written under its "サウンド" subfolder, and
    // it is recreated for every test.
    std::unique_ptr<QTemporaryDir> m_folder;
    // A QPointer turns null if the window is destroyed elsewhere, so the delete in cleanup() then
    // does nothing.
    QPointer<MakeTenWindow> m_window;
    // Every message the window raises, in order, filled by the sink that init() installs.
    QList<common::MessageRecord> m_messages;
};

void TestMakeTenWindow::init()
{
    // A fresh folder per test keeps a sound file written by one test from being found by the next.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // With this sink each message is appended here as a record, so tests can count messages and
    // read their title, text and icon.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
}

void TestMakeTenWindow::cleanup()
{
    // The window goes first, then any sound still playing, then the sink and the records, and the
    // folder the window read from is removed last.
    delete m_window;
    // Stops a sound left playing by a test that ends without closing its window.
    common::stopSound();
    common::setMessageBoxSink({});
    m_messages.clear();
    m_folder.reset();
}

MakeTenWindow &TestMakeTenWindow::openWindow(const QString &appFolder)
{
    // No parent: the window is top-level and owned through m_window until cleanup() deletes it.
    m_window = new MakeTenWindow(nullptr, appFolder);
    m_window->show();
    m_window->activateWindow();
    // QTRY_COMPARE returns from the enclosing function on failure, and a bare return cannot
    // compile in a function returning a reference, so the wait sits in a void lambda.
    [&] { QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window.data())); }();
    return *m_window;
}

void TestMakeTenWindow::search(const QString &text)
{
    // setText bypasses the key handling, so texts that typing could never produce (five digits, a
    // leading space) can be searched.
    m_window->digitBox->setText(text);
    // A click on the button is what starts a search here; Return and Enter do not.
    QTest::mouseClick(m_window->searchButton, Qt::LeftButton);
}

void TestMakeTenWindow::windowLooks()
{
    MakeTenWindow &window = openWindow(m_folder->path());
    QCOMPARE(window.windowTitle(), QStringLiteral("１＋２＋３＋４＝１０"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(window.digitBox->hasFocus());
    QVERIFY(window.digitBox->text().isEmpty());
    QCOMPARE(window.resultList->count(), 0);
    // The background colour is the window's own, read from its pixels.
    const QImage image = window.grab().toImage();
    // Pixel (3, 3) lies on the window's background, outside any control.
    QCOMPARE(image.pixelColor(3, 3), common::rgb(0x80FFFF));
    // With no search yet the list is empty, so a point near its bottom centre shows the list's own
    // background colour.
    const QPoint inList = window.resultList->geometry().center();
    QCOMPARE(image.pixelColor(inList.x(), window.resultList->geometry().bottom() - 4), common::rgb(0xA0FB82));
}

void TestMakeTenWindow::searchShowsLines()
{
    MakeTenWindow &window = openWindow(m_folder->path());
    // keyClicks goes through the digit box's key handling, unlike search(), so this is the typed
    // path.
    QTest::keyClicks(window.digitBox, QStringLiteral("1234"));
    QTest::mouseClick(window.searchButton, Qt::LeftButton);
    QVERIFY(m_messages.isEmpty());
    const QStringList lines = listLines(window.resultList);
    // "1234" gives 80 lines, and the first and last lines pin down their order.
    QCOMPARE(lines.size(), 80);
    QCOMPARE(lines.first(), QStringLiteral("1+2+3+4"));
    QCOMPARE(lines.last(), QStringLiteral("4*3-2/1"));
    QVERIFY(window.digitBox->hasFocus());
    // The digit box accepts no input-method text, only plain keys.
    QVERIFY(!window.digitBox->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestMakeTenWindow::rejectedInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("three digits") << "123";
    // "pasted" because five digits can only come from setText: a fifth typed key on a full box
    // starts the box anew.
    QTest::newRow("five digits pasted") << "12345";
    QTest::newRow("long paste") << "1234567890";
    QTest::newRow("letter") << "12a4";
    QTest::newRow("minus sign") << "-123";
    QTest::newRow("decimal point") << "1.23";
    QTest::newRow("leading space") << " 123";
}

void TestMakeTenWindow::rejectedInput()
{
    QFETCH(QString, text);
    MakeTenWindow &window = openWindow(m_folder->path());
    // A real search first fills the list with 7 lines, so the checks below show that a rejected
    // input replaces them.
    search(QStringLiteral("5555"));
    QCOMPARE(window.resultList->count(), 7);

    search(text);
    // Exactly one message per rejected search, with no icon.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, QStringLiteral("Brenquist"));
    QCOMPARE(m_messages[0].text, QStringLiteral("４桁の数字のみサポートしています"));
    QCOMPARE(m_messages[0].icon, common::MessageIcon::None);
    // After a rejection the list holds the single "impossible" line, as a search with no hits
    // does.
    QCOMPARE(listLines(window.resultList), QStringList{QStringLiteral("不可能でした")});
    // The window's digits are reset to all zeros.
    QCOMPARE(window.digits(), (std::array<int, 4>{0, 0, 0, 0}));
    QCOMPARE(window.digitBox->text(), text); // the box keeps what was typed
}

void TestMakeTenWindow::acceptedInputWithoutMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("first");

    // "0000" and "1199" are accepted without a message and simply have no hits.
    QTest::newRow("four zeros") << "0000" << 1 << "不可能でした";
    QTest::newRow("1199") << "1199" << 1 << "不可能でした";
    QTest::newRow("0128") << "0128" << 90 << "0+1*2+8";
    // Full-width digits are accepted and give the same 90 lines as "0128".
    QTest::newRow("full-width digits") << "０１２８" << 90 << "0+1*2+8";
    QTest::newRow("4321") << "4321" << 80 << "4+3+2+1";
}

void TestMakeTenWindow::acceptedInputWithoutMessage()
{
    QFETCH(QString, text);
    QFETCH(int, lineCount);
    QFETCH(QString, first);
    MakeTenWindow &window = openWindow(m_folder->path());
    search(text);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(window.resultList->count(), lineCount);
    QCOMPARE(window.resultList->item(0)->text(), first);
}

void TestMakeTenWindow::fullBoxKeyRule_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");

    // A box holding exactly four characters is cleared by any key before that key acts: "1234"
    // plus 5 leaves "5", and backspace, delete or Return leave it empty.
    QTest::newRow("fifth digit starts anew") << "1234" << int(Qt::Key_5) << "5";
    QTest::newRow("backspace empties a full box") << "1234" << int(Qt::Key_Backspace) << "";
    QTest::newRow("delete empties a full box") << "1234" << int(Qt::Key_Delete) << "";
    QTest::newRow("enter empties a full box") << "1234" << int(Qt::Key_Return) << "";
    // The rule counts characters, not digits: "12ab" is full as well.
    QTest::newRow("letter too") << "12ab" << int(Qt::Key_X) << "x";
    QTest::newRow("three digits grow") << "123" << int(Qt::Key_4) << "1234";
    QTest::newRow("backspace on three") << "123" << int(Qt::Key_Backspace) << "12";
    // Five characters is not exactly four, so backspace acts normally and removes the last one.
    QTest::newRow("five pasted digits: normal backspace") << "12345" << int(Qt::Key_Backspace) << "1234";
}

void TestMakeTenWindow::fullBoxKeyRule()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    MakeTenWindow &window = openWindow(m_folder->path());
    window.digitBox->setText(before);
    // Puts the cursor after the last character without selecting, so backspace removes that
    // character.
    window.digitBox->end(false);
    // The data column holds an int; it is cast back to Qt::Key for the click.
    QTest::keyClick(window.digitBox, Qt::Key(key));
    QCOMPARE(window.digitBox->text(), after);
}

void TestMakeTenWindow::enterNeverSearches()
{
    MakeTenWindow &window = openWindow(m_folder->path());
    QTest::keyClicks(window.digitBox, QStringLiteral("123"));
    // A search of "123" would raise the rejection message, so an empty list and no message show
    // that neither Return nor Enter searched.
    QTest::keyClick(window.digitBox, Qt::Key_Return);
    QTest::keyClick(window.digitBox, Qt::Key_Enter);
    QCOMPARE(window.resultList->count(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestMakeTenWindow::secondSearchReplacesFirst()
{
    MakeTenWindow &window = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    QCOMPARE(window.resultList->count(), 80);
    search(QStringLiteral("2222"));
    // "2222" leaves exactly these two lines, in this order, with no line kept from the "1234"
    // search.
    QCOMPARE(listLines(window.resultList), (QStringList{"2+2*2*2", "2*2*2+2"}));
    search(QStringLiteral("1111"));
    QCOMPARE(listLines(window.resultList), QStringList{QStringLiteral("不可能でした")});
}

void TestMakeTenWindow::pointerOverBackgroundFocusesDigitBox()
{
    MakeTenWindow &window = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    // A click inside the list's viewport gives the list focus, so the pointer rule below has
    // something to move.
    QTest::mouseClick(window.resultList->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(window.resultList->hasFocus());

    // Over a control (the explanation label) the focus stays where it is.
    QTest::mouseMove(&window, window.explanationLabel->geometry().center());
    // A fixed wait, because QTRY cannot prove that focus does not move.
    QTest::qWait(50);
    QVERIFY(window.resultList->hasFocus());

    // (4, 4) is on the background, and only there does a pointer move send focus back to the digit
    // box.
    QTest::mouseMove(&window, QPoint(4, 4));
    QTRY_VERIFY(window.digitBox->hasFocus());
}

void TestMakeTenWindow::closingSoundPlaysAndStops()
{
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    // The window looks for this name and upper-case extension inside the "サウンド" folder of its app
    // folder.
    QFile wav(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(fixtures::sineWav(0.5, 500, 8000));
    wav.close();

    MakeTenWindow &window = openWindow(m_folder->path());
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    // A search with no hits still starts the sound.
    search(QStringLiteral("1111"));
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(m_messages.isEmpty());

    window.close(); // its unload closes the device
    // After close() nothing is left playing under "mcifile".
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestMakeTenWindow::brokenSoundStopsSearch_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray text("this is not a sound file at all");
    // Bytes that are no WAV at all: the hits of "1234" are not shown.
    QTest::newRow("hits are not shown") << "1234" << QStringList{} << text;
    // With no hits the "impossible" line is still shown in spite of the error.
    QTest::newRow("impossible still says so") << "1111" << QStringList{QStringLiteral("不可能でした")} << text;
    // Once this header ended the program inside the audio library.
    QTest::newRow("WAV with no channels") << "1234" << QStringList{} << fixtures::zeroChannelWav();
}

void TestMakeTenWindow::brokenSoundStopsSearch()
{
    QFETCH(QString, digits);
    QFETCH(QStringList, shown);
    QFETCH(QByteArray, bytes);
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    QFile wav(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(bytes);
    wav.close();

    MakeTenWindow &window = openWindow(m_folder->path());
    search(digits);
    // A broken sound gives exactly one Stop message.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::Stop);
    QCOMPARE(m_messages[0].title, QStringLiteral("Brenquist"));
    QVERIFY(!m_messages[0].text.isEmpty());
    QCOMPARE(listLines(window.resultList), shown);

    // Without the broken file the same search completes.
    QVERIFY(QFile::remove(wav.fileName()));
    // Cleared so that the check below counts only the search without the file.
    m_messages.clear();
    search(digits);
    QVERIFY(m_messages.isEmpty());
    // "1234" has 80 lines, "1111" the single "impossible" line.
    QCOMPARE(window.resultList->count(), digits == QLatin1String("1234") ? 80 : 1);
}

void TestMakeTenWindow::searchRunsWithoutAudioOutput_data()
{
    QTest::addColumn<QByteArray>("sound");
    QTest::newRow("playable sound") << fixtures::sineWav(0.5, 500, 8000);
    QTest::newRow("broken sound") << QByteArray("this is not a sound file at all");
}

void TestMakeTenWindow::searchRunsWithoutAudioOutput()
{
    QFETCH(QByteArray, sound);
    // In the parent, childrun::run starts a child with the given environment and returns its
    // failure text, empty on success; in the child the body below runs.
    if (!childrun::inChild()) {
        // A process of its own, on a machine with no audio output.
        QProcessEnvironment env;
        // SDL reads SDL_AUDIODRIVER to pick its audio driver, and a driver name that does not
        // exist leaves the child without audio output.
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
    MakeTenWindow &window = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    // With no audio output even a playable file gives one Stop message, and the 80 lines are still
    // shown.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::Stop);
    QCOMPARE(window.resultList->count(), 80);
    search(QStringLiteral("1111"));
    // The second search adds no second message.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(listLines(window.resultList), QStringList{QStringLiteral("不可能でした")});
}

void TestMakeTenWindow::soundComesBackWithTheOutput()
{
    if (!childrun::inChild()) {
        // Whether the output was told about, and the limit on file sizes that
        // takes the output away, are the process's: a process of its own.
        const QString failure = childrun::run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    const QString first = m_folder->filePath(QStringLiteral("first.raw"));
    // The test reads samples back from first.raw to tell whether the sound is being heard.
    QVERIFY(outage::nextOutput(first));
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("サウンド")));
    // Long enough to be playing still when the output is lost.
    QVERIFY(fixtures::writeFile(m_folder->filePath(QStringLiteral("サウンド/catch.WAV")), fixtures::sineWav(20.0, 500, 8000)));
    MakeTenWindow &window = openWindow(m_folder->path());
    search(QStringLiteral("1234"));
    // Waits up to 5 s until the samples read back pass 4000.
    QTRY_VERIFY_WITH_TIMEOUT(fixtures::peakAfter(first, 0) > 4000, 5000);

    // The output goes away under the window, which notices.
    QVERIFY(outage::cutOff(first));
    // The window gets up to 10 s to notice the lost output and stop playing.
    QTRY_VERIFY_WITH_TIMEOUT(!common::soundIsPlaying(QStringLiteral("mcifile")), 10000);

    // No output to be had: told once, and every search shows its lines.
    QVERIFY(outage::nextOutput(m_folder->filePath(QStringLiteral("no such folder/out.raw"))));
    search(QStringLiteral("1111"));
    QCOMPARE(listLines(window.resultList), QStringList{QStringLiteral("不可能でした")});
    search(QStringLiteral("1234"));
    QCOMPARE(window.resultList->count(), 80);
    // One Stop message covers both searches, and its text names the audio device.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::Stop);
    QVERIFY2(m_messages[0].text.contains(QStringLiteral("オーディオ デバイス")), qPrintable(m_messages[0].text));

    // The sound server is back: the next search is heard on a new output.
    const QString restarted = m_folder->filePath(QStringLiteral("restarted.raw"));
    // A new output that can be opened, as when the sound server comes back.
    QVERIFY(outage::nextOutput(restarted));
    search(QStringLiteral("1111"));
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTRY_VERIFY_WITH_TIMEOUT(fixtures::peakAfter(restarted, 0) > 4000, 5000);
    // Getting the sound back raises no further message.
    QCOMPARE(m_messages.size(), 1);
}

QTEST_MAIN(TestMakeTenWindow)
#include "tst_make_ten_window.moc"
