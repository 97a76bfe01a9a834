// Reading and writing the drill's three settings in the store, with the
// first-run defaults and stored texts that are not numbers.

#include "drill/drillsettings.h"

#include "common/settingsstore.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using namespace brenquist;

// Each test starts and ends with the store's file removed, so a row sees only the keys it writes
// itself. Rows write raw texts under group "kiroku3", keys "1" to "3", then read them back through
// readDrillSettings.
class TestDrillSettings final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedTexts_data();
    void storedTexts();
    void writesDecimalTexts();

private:
    void clearStore();
};

void TestDrillSettings::clearStore()
{
    // A fresh SettingsStore is built only to learn its file path; removing a file that does not
    // exist is harmless here.
    QFile::remove(common::SettingsStore().filePath());
}

void TestDrillSettings::init()
{
    // Fails the test before any removal when the variable is unset, so clearStore only removes a
    // file under the folder the environment names.
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    clearStore();
}

void TestDrillSettings::cleanup()
{
    clearStore();
}

void TestDrillSettings::storedTexts_data()
{
    QTest::addColumn<QStringList>("stored"); // keys 1-3; "-" leaves a key out
    QTest::addColumn<int>("maxNumber");
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("displayTime");

    QTest::newRow("empty store") << QStringList{"-", "-", "-"} << 10 << 10 << 1500;
    QTest::newRow("stored values") << QStringList{"500", "30", "60"} << 500 << 30 << 60;
    // A stored maximum of 0 makes all three read as defaults, although 50 and 3000 are offered
    // values that row "count outside, others kept" keeps.
    QTest::newRow("maximum 0 means nothing stored") << QStringList{"0", "50", "3000"} << 10 << 10 << 1500;
    // A value the settings window cannot choose reads as its setting's
    // default; the other settings keep theirs.
    QTest::newRow("values outside the lists") << QStringList{"7", "8", "800"} << 10 << 10 << 1500;
    QTest::newRow("negative values (problem 0/0)") << QStringList{"-1", "-3", "-5"} << 10 << 10 << 1500;
    // Unlike the row above, a bad count falls back alone: 50 and 3000 stay, and only 7 becomes 10.
    QTest::newRow("count outside, others kept") << QStringList{"50", "7", "3000"} << 50 << 10 << 3000;
    // A maximum that is not a number resets all three, while a count that is not a number resets
    // only itself.
    QTest::newRow("maximum not a number") << QStringList{"abc", "20", "500"} << 10 << 10 << 1500;
    // 40000 is past the 16-bit limit of 32767.
    QTest::newRow("maximum beyond 16 bits") << QStringList{"40000", "20", "500"} << 10 << 10 << 1500;
    QTest::newRow("fraction") << QStringList{"1.5", "20", "500"} << 10 << 10 << 1500;
    QTest::newRow("count not a number") << QStringList{"30", "x", "500"} << 30 << 10 << 500;
    // An over-large display time falls back alone, and the maximum 30 and count 20 stay.
    QTest::newRow("time beyond 16 bits") << QStringList{"30", "20", "99999"} << 30 << 20 << 1500;
    QTest::newRow("only the maximum stored") << QStringList{"20", "-", "-"} << 20 << 10 << 1500;
}

void TestDrillSettings::storedTexts()
{
    QFETCH(QStringList, stored);
    QFETCH(int, maxNumber);
    QFETCH(int, problemCount);
    QFETCH(int, displayTime);

    common::SettingsStore store;
    // Keys are numbered from 1, so stored[0] goes to key "1". A "-" entry writes nothing, which
    // leaves that key absent.
    for (int k = 0; k < 3; ++k) {
        if (stored[k] != QLatin1String("-"))
            store.write(QStringLiteral("kiroku3"), QString::number(k + 1), stored[k]);
    }
    const DrillSettings settings = readDrillSettings(store);
    // The fields are converted to int so they compare with the int columns.
    QCOMPARE(int(settings.maxNumber), maxNumber);
    QCOMPARE(int(settings.problemCount), problemCount);
    QCOMPARE(int(settings.displayTime), displayTime);
}

void TestDrillSettings::writesDecimalTexts()
{
    common::SettingsStore store;
    writeDrillSettings(store, DrillSettings{1000, 100, 60});
    // Reads the file with its own QSettings rather than through the store, so the test sees the
    // texts as they are on disk.
    QSettings file(store.filePath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("kiroku3/1")).toString(), QStringLiteral("1000"));
    QCOMPARE(file.value(QStringLiteral("kiroku3/2")).toString(), QStringLiteral("100"));
    QCOMPARE(file.value(QStringLiteral("kiroku3/3")).toString(), QStringLiteral("60"));
}

QTEST_GUILESS_MAIN(TestDrillSettings)
#include "tst_settings.moc"
