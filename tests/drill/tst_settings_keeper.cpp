// The one owner of the drill's settings, without a window: its two working
// copies, what each window's events do to them and to the store (reading
// when a window becomes active, choices, writing when a window closes), and
// the problem counts a running drill withdraws and gives back.

#include "drill/settingskeeper.h"

#include "common/settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace brenquist;

using Copy = SettingsKeeper::Copy;

namespace {

// The three stored texts, "(absent)" for a key not stored.
// Read from the file itself each time (QSettings keeps a file it has read
// while its size and time stay the same, which several writes within one
// tick of the clock can leave so).
QStringList storedTexts()
{
    const common::SettingsStore store;
    QStringList texts;
    for (int key = 1; key <= 3; ++key)
        texts << store.read(QStringLiteral("kiroku3"), QString::number(key), QStringLiteral("(absent)"));
    return texts;
}

void store(int maxNumber, int problemCount, int displayTime)
{
    common::SettingsStore().writeInts(QStringLiteral("kiroku3"), {{QStringLiteral("1"), maxNumber},
                                                                  {QStringLiteral("2"), problemCount},
                                                                  {QStringLiteral("3"), displayTime}});
}

Copy otherThan(Copy copy)
{
    return copy == Copy::Drill ? Copy::SettingsWindow : Copy::Drill;
}

} // namespace

class TestSettingsKeeper final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copiesHoldDefaultsUntilRead();
    void reloadReadsOneCopy_data();
    void reloadReadsOneCopy();
    void choicesReachTheFileAtOnce_data();
    void choicesReachTheFileAtOnce();
    void reloadReplacesUnsavedChoice_data();
    void reloadReplacesUnsavedChoice();
    void lastCopySavedIsStored_data();
    void lastCopySavedIsStored();
    void secondCopyKeepsWhatItStored_data();
    void secondCopyKeepsWhatItStored();
    void failedSaveIsReported();
    void withdrawnCountsComeBackTogether();
    void withdrawingTouchesNeitherCopyNorStore();

private:
    void addCopyColumn();
};

void TestSettingsKeeper::init()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QFile::remove(common::SettingsStore().filePath());
}

void TestSettingsKeeper::cleanup()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    QFile::remove(common::SettingsStore().filePath());
}

void TestSettingsKeeper::addCopyColumn()
{
    QTest::addColumn<Copy>("copy");
}

void TestSettingsKeeper::copiesHoldDefaultsUntilRead()
{
    store(500, 30, 60);
    SettingsKeeper keeper;
    QCOMPARE(keeper.settings(Copy::Drill), DrillSettings{});
    QCOMPARE(keeper.settings(Copy::SettingsWindow), DrillSettings{});
    for (int i = 0; i < int(kProblemCountValues.size()); ++i)
        QVERIFY(!keeper.isProblemCountWithdrawn(i));
}

void TestSettingsKeeper::reloadReadsOneCopy_data()
{
    addCopyColumn();
    QTest::addColumn<QList<int>>("stored"); // empty: nothing stored
    QTest::addColumn<DrillSettings>("read");

    const QList<int> values{1000, 50, 3000};
    const DrillSettings read{1000, 50, 3000};
    QTest::newRow("drill window") << Copy::Drill << values << read;
    QTest::newRow("settings window") << Copy::SettingsWindow << values << read;
    QTest::newRow("drill window, first run") << Copy::Drill << QList<int>{} << DrillSettings{10, 10, 1500};
    QTest::newRow("settings window, first run") << Copy::SettingsWindow << QList<int>{}
                                                << DrillSettings{10, 10, 1500};
    // A value no option offers reads as that setting's default.
    QTest::newRow("drill window, outside the lists") << Copy::Drill << QList<int>{7, 20, 800}
                                                     << DrillSettings{10, 20, 1500};
    QTest::newRow("settings window, outside the lists") << Copy::SettingsWindow << QList<int>{7, 20, 800}
                                                        << DrillSettings{10, 20, 1500};
}

void TestSettingsKeeper::reloadReadsOneCopy()
{
    QFETCH(Copy, copy);
    QFETCH(QList<int>, stored);
    QFETCH(DrillSettings, read);

    if (!stored.isEmpty())
        store(stored[0], stored[1], stored[2]);
    SettingsKeeper keeper;
    keeper.setMaxNumber(otherThan(copy), 20);
    QSignalSpy changed(&keeper, &SettingsKeeper::settingsChanged);

    keeper.reload(copy);
    QCOMPARE(keeper.settings(copy), read);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<Copy>(), copy);
    // The other window's copy keeps its own values.
    QCOMPARE(keeper.settings(otherThan(copy)), (DrillSettings{20, 10, 1500}));
    // Reading writes nothing, not even the defaults; the file has the other
    // copy's choice, written as it was made.
    QStringList texts{"(absent)", "(absent)", "(absent)"};
    for (int i = 0; i < stored.size(); ++i)
        texts[i] = QString::number(stored[i]);
    texts[0] = QStringLiteral("20");
    QCOMPARE(storedTexts(), texts);
}

void TestSettingsKeeper::choicesReachTheFileAtOnce_data()
{
    addCopyColumn();
    QTest::newRow("drill window: menu choices") << Copy::Drill;
    QTest::newRow("settings window: options") << Copy::SettingsWindow;
}

void TestSettingsKeeper::choicesReachTheFileAtOnce()
{
    QFETCH(Copy, copy);
    store(30, 20, 1000);
    SettingsKeeper keeper;
    keeper.reload(Copy::Drill);
    keeper.reload(Copy::SettingsWindow);
    QSignalSpy changed(&keeper, &SettingsKeeper::settingsChanged);

    QVERIFY(keeper.setMaxNumber(copy, 500));
    QVERIFY(keeper.setProblemCount(copy, 50));
    QVERIFY(keeper.setDisplayTime(copy, kDisplayForever));
    QCOMPARE(keeper.settings(copy), (DrillSettings{500, 50, 60}));
    QCOMPARE(keeper.settings(otherThan(copy)), (DrillSettings{30, 20, 1000}));
    QCOMPARE(changed.size(), 3);
    for (const QList<QVariant> &signal : changed)
        QCOMPARE(signal.at(0).value<Copy>(), copy);
    // The file has the choices at once: a program ended now by a hangup, a
    // lost display or kill -9 has lost none of them, as a new start reads.
    QCOMPARE(storedTexts(), (QStringList{"500", "50", "60"}));
    SettingsKeeper nextStart;
    nextStart.reload(Copy::Drill);
    QCOMPARE(nextStart.settings(Copy::Drill), (DrillSettings{500, 50, 60}));
    // The other window still reads what was kept before them.
    keeper.reload(otherThan(copy));
    QCOMPARE(keeper.settings(otherThan(copy)), (DrillSettings{30, 20, 1000}));

    // The copy's window closes: its choices are kept, and the other window
    // reads them from now on.
    QVERIFY(keeper.save(copy));
    QCOMPARE(storedTexts(), (QStringList{"500", "50", "60"}));
    QCOMPARE(keeper.settings(otherThan(copy)), (DrillSettings{30, 20, 1000}));
    keeper.reload(otherThan(copy));
    QCOMPARE(keeper.settings(otherThan(copy)), (DrillSettings{500, 50, 60}));
}

void TestSettingsKeeper::reloadReplacesUnsavedChoice_data()
{
    addCopyColumn();
    QTest::newRow("drill window") << Copy::Drill;
    QTest::newRow("settings window") << Copy::SettingsWindow;
}

void TestSettingsKeeper::reloadReplacesUnsavedChoice()
{
    QFETCH(Copy, copy);
    store(30, 20, 1000);
    SettingsKeeper keeper;
    keeper.reload(copy);
    keeper.setMaxNumber(copy, 500);

    // Its window becomes active again coming from another window of the
    // program before the choice was kept: what was kept applies, in the
    // file too.
    keeper.reload(copy);
    QCOMPARE(keeper.settings(copy), (DrillSettings{30, 20, 1000}));
    QCOMPARE(storedTexts(), (QStringList{"30", "20", "1000"}));
    QVERIFY(keeper.save(copy));
    QCOMPARE(storedTexts(), (QStringList{"30", "20", "1000"}));
}

void TestSettingsKeeper::lastCopySavedIsStored_data()
{
    QTest::addColumn<Copy>("savedLast");
    QTest::addColumn<QStringList>("stored");
    // The settings window closes first, then the program ends with the drill
    // window, whose menu choice was made before the settings window opened.
    QTest::newRow("drill window closes last") << Copy::Drill << QStringList{"500", "20", "1000"};
    QTest::newRow("settings window closes last") << Copy::SettingsWindow << QStringList{"50", "20", "1000"};
}

void TestSettingsKeeper::lastCopySavedIsStored()
{
    QFETCH(Copy, savedLast);
    QFETCH(QStringList, stored);
    store(30, 20, 1000);
    SettingsKeeper keeper;
    keeper.reload(Copy::Drill);
    keeper.setMaxNumber(Copy::Drill, 500);
    keeper.reload(Copy::SettingsWindow);
    keeper.setMaxNumber(Copy::SettingsWindow, 50);

    QVERIFY(keeper.save(otherThan(savedLast)));
    QVERIFY(keeper.save(savedLast));
    QCOMPARE(storedTexts(), stored);
}

void TestSettingsKeeper::secondCopyKeepsWhatItStored_data()
{
    addCopyColumn();
    QTest::newRow("by the drill window's menu") << Copy::Drill;
    QTest::newRow("by the settings window") << Copy::SettingsWindow;
}

void TestSettingsKeeper::secondCopyKeepsWhatItStored()
{
    QFETCH(Copy, copy);
    store(30, 20, 1000);
    // Two copies of the drill running at the same time, each with its own
    // keeper: the first stays idle, the second changes the settings.
    SettingsKeeper idle;
    idle.reload(Copy::Drill);
    SettingsKeeper busy;
    busy.reload(copy);
    QVERIFY(busy.setMaxNumber(copy, 500));
    QVERIFY(busy.setDisplayTime(copy, 2000));
    QVERIFY(busy.save(copy));

    // The idle copy is closed last: it changed nothing, so it writes nothing
    // over what the other stored.
    idle.reload(Copy::SettingsWindow);
    QVERIFY(idle.save(Copy::SettingsWindow));
    QVERIFY(idle.save(Copy::Drill));
    QCOMPARE(storedTexts(), (QStringList{"500", "20", "2000"}));
}

void TestSettingsKeeper::failedSaveIsReported()
{
    // The config folder is a file: no save can succeed.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral(".config"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, notAFolder);

    SettingsKeeper keeper;
    keeper.reload(Copy::Drill);
    QCOMPARE(keeper.settings(Copy::Drill), DrillSettings{});
    QVERIFY(!keeper.save(Copy::Drill));
    QVERIFY(!keeper.save(Copy::SettingsWindow));
    QVERIFY2(keeper.store().filePath().startsWith(notAFolder), qPrintable(keeper.store().filePath()));
    QCOMPARE(keeper.store().lastFailure(), common::SaveFailure::NotAFolder);
}

void TestSettingsKeeper::withdrawnCountsComeBackTogether()
{
    SettingsKeeper keeper;
    QSignalSpy withdrawals(&keeper, &SettingsKeeper::problemCountWithdrawn);

    // A 30-problem drill reaches 10, then 20.
    keeper.withdrawProblemCount(0);
    keeper.withdrawProblemCount(1);
    QVERIFY(keeper.isProblemCountWithdrawn(0));
    QVERIFY(keeper.isProblemCountWithdrawn(1));
    QVERIFY(!keeper.isProblemCountWithdrawn(2));
    QCOMPARE(withdrawals.size(), 2);
    QCOMPARE(withdrawals.at(0), (QList<QVariant>{0, true}));
    QCOMPARE(withdrawals.at(1), (QList<QVariant>{1, true}));

    // Reaching a count again (the window became active and the numbering
    // started afresh) changes nothing.
    keeper.withdrawProblemCount(0);
    QCOMPARE(withdrawals.size(), 2);

    // The drill's end gives them all back, each withdrawn one told once.
    withdrawals.clear();
    keeper.restoreProblemCounts();
    for (int i = 0; i < int(kProblemCountValues.size()); ++i)
        QVERIFY(!keeper.isProblemCountWithdrawn(i));
    QCOMPARE(withdrawals.size(), 2);
    QCOMPARE(withdrawals.at(0), (QList<QVariant>{0, false}));
    QCOMPARE(withdrawals.at(1), (QList<QVariant>{1, false}));
}

void TestSettingsKeeper::withdrawingTouchesNeitherCopyNorStore()
{
    store(10, 20, 500);
    SettingsKeeper keeper;
    keeper.reload(Copy::Drill);
    keeper.reload(Copy::SettingsWindow);
    QSignalSpy changed(&keeper, &SettingsKeeper::settingsChanged);

    keeper.withdrawProblemCount(0);
    keeper.withdrawProblemCount(1); // the chosen count itself, at the drill's last problem
    QCOMPARE(keeper.settings(Copy::Drill), (DrillSettings{10, 20, 500}));
    QCOMPARE(keeper.settings(Copy::SettingsWindow), (DrillSettings{10, 20, 500}));
    keeper.restoreProblemCounts();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(storedTexts(), (QStringList{"10", "20", "500"}));
}

QTEST_GUILESS_MAIN(TestSettingsKeeper)
#include "tst_settings_keeper.moc"
