// The per-user settings store: where it lives, reading with defaults,
// rejecting stored texts that are not 16-bit numbers, and two programs
// saving at the same moment without losing each other's keys.

#include "common/settingsstore.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void filePathIsPerUserIni();
    void roundTrip();
    void readInt16_data();
    void readInt16();
    void twoProcessesSaveAtOnce();

private:
    QTemporaryDir m_config;
};

void TestStore::init()
{
    // A fresh config folder for each test; QSettings reads the variable anew.
    QVERIFY(m_config.isValid());
    QFile::remove(m_config.filePath(QStringLiteral("Fennowick.ini")));
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void TestStore::filePathIsPerUserIni()
{
    common::SettingsStore store;
    QCOMPARE(store.filePath(), m_config.filePath(QStringLiteral("Fennowick.ini")));
    store.writeInt(QStringLiteral("kiroku3"), QStringLiteral("1"), 50);
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    QVERIFY2(ini.contains("[kiroku3]"), ini.constData());
    QVERIFY2(ini.contains("1=50"), ini.constData());
}

void TestStore::roundTrip()
{
    common::SettingsStore store;
    QCOMPARE(store.read(QStringLiteral("kiroku2"), QStringLiteral("1"), QStringLiteral("0")), QStringLiteral("0"));
    store.write(QStringLiteral("kiroku2"), QStringLiteral("1"), QStringLiteral("107"));
    store.writeInts(QStringLiteral("kiroku213"), {{QStringLiteral("5"), 3}, {QStringLiteral("6"), 307}});
    store.write(QStringLiteral("kiroku2"), QStringLiteral("1"), QStringLiteral("108")); // replaces

    // A second store object reads what the first wrote to disk.
    const common::SettingsStore other;
    QCOMPARE(other.read(QStringLiteral("kiroku2"), QStringLiteral("1"), QStringLiteral("0")), QStringLiteral("108"));
    QCOMPARE(other.readInt16(QStringLiteral("kiroku213"), QStringLiteral("5")), qint16(3));
    QCOMPARE(other.readInt16(QStringLiteral("kiroku213"), QStringLiteral("6")), qint16(307));
    // Same key in another section is another value.
    QCOMPARE(other.readInt16(QStringLiteral("kiroku3"), QStringLiteral("1")), qint16(0));
}

void TestStore::readInt16_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("value");
    QTest::newRow("decimal") << "301" << 301;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("smallest") << "-32768" << -32768;
    QTest::newRow("too large") << "32768" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("number then letters") << "12abc" << 0;
    QTest::newRow("decimal point") << "1.5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("full-width digits") << "１２" << 0;
}

void TestStore::readInt16()
{
    QFETCH(QString, stored);
    QFETCH(int, value);
    common::SettingsStore store;
    store.write(QStringLiteral("kiroku3"), QStringLiteral("2"), stored);
    QCOMPARE(int(store.readInt16(QStringLiteral("kiroku3"), QStringLiteral("2"))), value);
}

void TestStore::twoProcessesSaveAtOnce()
{
    constexpr int keys = 40;
    QProcess quiz;
    QProcess drill;
    quiz.start(QStringLiteral(STORE_WRITER), {QStringLiteral("kiroku2"), QString::number(keys)});
    drill.start(QStringLiteral(STORE_WRITER), {QStringLiteral("kiroku3"), QString::number(keys)});
    QVERIFY(quiz.waitForFinished(60000));
    QVERIFY(drill.waitForFinished(60000));
    QCOMPARE(quiz.exitCode(), 0);
    QCOMPARE(drill.exitCode(), 0);

    const common::SettingsStore store;
    for (const QString &section : {QStringLiteral("kiroku2"), QStringLiteral("kiroku3")}) {
        for (int key = 1; key <= keys; ++key) {
            const QString where = section + QLatin1Char('/') + QString::number(key);
            QVERIFY2(store.readInt16(section, QString::number(key)) == key * 7, qPrintable(where));
        }
    }
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
