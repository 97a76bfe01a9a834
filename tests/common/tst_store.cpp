// The per-user settings store: where it lives, reading with defaults,
// rejecting stored texts that are not 16-bit numbers, two programs saving
// at the same moment without losing each other's keys, damaged files, locks
// left behind, and saves that cannot reach the disk, with the reason.

#include "common/settingsstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user a probe runs as when the tests run as root, who could write any
// file: read-only files and folders only stop an ordinary user.
constexpr uid_t kProbeUser = 65534;

// Hands a file or folder to the probe's user (a no-op for an ordinary user).
bool giveToProbe(const QString &path)
{
    return geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), kProbeUser, kProbeUser) == 0;
}

// A byte literal with NUL bytes inside, without its closing NUL.
template<qsizetype N>
QByteArray raw(const char (&bytes)[N])
{
    return QByteArray(bytes, N - 1);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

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
    void writtenFileReadsTheSame_data();
    void writtenFileReadsTheSame();
    void damagedFileReadsAndIsReplaced_data();
    void damagedFileReadsAndIsReplaced();
    void leftLocksAreTakenOver_data();
    void leftLocksAreTakenOver();
    void heldLockFailsTheSaveSoon();
    void saveFailureIsReported_data();
    void saveFailureIsReported();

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

void TestStore::writtenFileReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("keys");
    QTest::newRow("both programs") << QByteArray("[kiroku2]\n1=103\n[kiroku213]\n5=4\n[kiroku3]\n1=500\n") << 3;
    QTest::newRow("keys before any section") << QByteArray("a=1\nb=2\n[s]\nc=3\n") << 3;
    QTest::newRow("slash inside a key") << QByteArray("[a]\nb/c=1\n[d/e]\nf=2\n") << 2;
    // Found by the fuzzer: a key before any section that begins (or ends)
    // with "/" came back under another name.
    QTest::newRow("loose key with a leading slash") << raw("\xff\xff\xff\xffu3\xff\xff\xff\xff=-1\r\n2=-3\r\n/5=-\xff" "5\r\n") << 3;
    QTest::newRow("loose key with a trailing slash") << QByteArray("a/=1\n") << 1;
    // Found by the fuzzer as well: a section name with "/" and "=" in it.
    QTest::newRow("section with a slash and =") << QByteArray("[a/b=c]\nk=1\n") << 1;
}

void TestStore::writtenFileReadsTheSame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, keys);
    const QMap<QString, QString> texts = common::parseStoreFile(bytes);
    QCOMPARE(texts.size(), keys);
    QCOMPARE(common::parseStoreFile(common::storeFileBytes(texts)), texts);
}

void TestStore::damagedFileReadsAndIsReplaced_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("quizValue"); // kiroku2/1 as read, "" when absent
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("binary garbage") << raw("\x00\x01\xff\xfe garbage\n[[[\n=\n\x80") << "";
    QTest::newRow("quiz section amid garbage")
        << raw("\xff\x00junk\n[kiroku2]\n1=107\n\x00\x00\x00[kiroku3\n=5\n") << "107";
    QTest::newRow("cut off mid-line") << QByteArray("[kiroku2]\n1=107\n2=5\n[kiro") << "107";
    QTest::newRow("CR LF and blanks") << QByteArray("[kiroku2]\r\n 1 = 107 \r\n") << "107";
    // A value is a text: nothing in it is decoded as serialized data.
    QTest::newRow("serialized-looking value") << QByteArray("[kiroku2]\n1=@Variant(\\0\\0\\0\\x7f)\n")
                                              << "@Variant(\\0\\0\\0\\x7f)";
}

void TestStore::damagedFileReadsAndIsReplaced()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, quizValue);
    common::SettingsStore store;
    QFile file(store.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // What can be read is read; the drill's keys read as their default.
    QCOMPARE(store.read(QStringLiteral("kiroku2"), QStringLiteral("1"), QString()), quizValue);
    QCOMPARE(store.readInt16(QStringLiteral("kiroku3"), QStringLiteral("1")), qint16(0));

    // The next save writes the file anew: every line a section or a key,
    // the quiz's value kept, the drill's saved.
    QVERIFY(store.writeInt(QStringLiteral("kiroku3"), QStringLiteral("2"), 30));
    const QByteArray written = fileBytes(store.filePath());
    for (const QByteArray &line : written.split('\n')) {
        QVERIFY2(line.isEmpty() || (line.startsWith('[') && line.endsWith(']')) || line.indexOf('=') > 0,
                 written.constData());
    }
    const common::SettingsStore other;
    QCOMPARE(other.readInt16(QStringLiteral("kiroku3"), QStringLiteral("2")), qint16(30));
    QCOMPARE(other.read(QStringLiteral("kiroku2"), QStringLiteral("1"), QString()), quizValue);
}

namespace {

// A lock file as a program writes it: process id, program, machine.
void writeLock(const QString &path, const QByteArray &bytes, int ageSeconds = 0)
{
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(bytes);
    lock.close();
    if (ageSeconds > 0) {
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
}

// The lock of a program that runs now: this test itself.
QByteArray runningProgramLock()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

void TestStore::leftLocksAreTakenOver_data()
{
    QTest::addColumn<QByteArray>("lock");
    QTest::addColumn<int>("ageSeconds");
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("unreadable") << QByteArray("\xff\xfe\x00\x01 not a lock") << 0;
    QTest::newRow("another machine") << QByteArray("1\nQuendrilo\nanother-machine.example\n") << 0;
    QTest::newRow("old, of a running program") << runningProgramLock() << 3600;
}

void TestStore::leftLocksAreTakenOver()
{
    QFETCH(QByteArray, lock);
    QFETCH(int, ageSeconds);
    common::SettingsStore store;
    QVERIFY(store.writeInt(QStringLiteral("kiroku2"), QStringLiteral("1"), 101));
    writeLock(store.filePath() + QStringLiteral(".lock"), lock, ageSeconds);

    // The save waits about two seconds, judges the lock left behind and
    // takes it over: the window that saves never freezes for long.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(store.writeInt(QStringLiteral("kiroku2"), QStringLiteral("1"), 104));
    QVERIFY2(clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(store.lastFailure(), common::SaveFailure::None);
    QCOMPARE(common::SettingsStore().readInt16(QStringLiteral("kiroku2"), QStringLiteral("1")), qint16(104));
    QVERIFY(!QFile::exists(store.filePath() + QStringLiteral(".lock")));
}

void TestStore::heldLockFailsTheSaveSoon()
{
    common::SettingsStore store;
    QVERIFY(store.writeInt(QStringLiteral("kiroku2"), QStringLiteral("1"), 101));
    const QString lockPath = store.filePath() + QStringLiteral(".lock");
    writeLock(lockPath, runningProgramLock());

    // A running program holds the lock and does not let go: the save gives
    // up after its wait and says so; the lock and the stored value stay.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!store.writeInt(QStringLiteral("kiroku2"), QStringLiteral("1"), 104));
    QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(store.lastFailure(), common::SaveFailure::Locked);
    QVERIFY(QFile::exists(lockPath));
    QCOMPARE(common::SettingsStore().readInt16(QStringLiteral("kiroku2"), QStringLiteral("1")), qint16(101));
    QFile::remove(lockPath);
}

void TestStore::saveFailureIsReported_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("writable folder") << "writable" << "saved";
    QTest::newRow("read-only file") << "read-only file" << "unwritable";
    QTest::newRow("read-only folder") << "read-only folder" << "unwritable";
    QTest::newRow("config folder is a file") << "folder is a file" << "not a folder";
    QTest::newRow("full disk") << "full disk" << "disk full";
}

void TestStore::saveFailureIsReported()
{
    QFETCH(QString, situation);
    QFETCH(QString, outcome);
    // The probe runs in a process of its own, as an ordinary user.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadOther | QFile::ExeOther));
    const QString config = root.filePath(QStringLiteral("config"));
    const QString ini = config + QStringLiteral("/Fennowick.ini");
    const QByteArray before("[kiroku2]\n1=107\n");
    if (situation == QLatin1String("full disk")) {
        // A file system of its own, filled up, in a mount namespace of the
        // probe's own (no privileges needed where user namespaces are on).
        QVERIFY(QDir().mkpath(config));
        const QString probe = QCoreApplication::applicationFilePath();
        QProcess full;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        full.setProcessEnvironment(env);
        full.start(QStringLiteral("unshare"),
                   {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                    QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("mount -t tmpfs -o size=8k tmpfs \"$1\" || exit 77; "
                                   "head -c 65536 /dev/zero > \"$1/filler\" 2>/dev/null; "
                                   "exec \"$2\" --save-probe --as-is"),
                    QStringLiteral("sh"), config, probe});
        QVERIFY(full.waitForFinished(30000));
        if (full.exitStatus() != QProcess::NormalExit || full.exitCode() == 77 || full.exitCode() == 1
            || full.error() == QProcess::FailedToStart)
            QSKIP("no file system of the test's own can be mounted here (unshare or tmpfs unavailable)");
        QCOMPARE(full.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(full.readAllStandardOutput()).trimmed(), outcome);
        return;
    }
    if (situation == QLatin1String("folder is a file")) {
        // ~/.config is a file: no folder can be made for the store.
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
    } else {
        QVERIFY(QDir().mkpath(config));
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        QVERIFY(giveToProbe(config) && giveToProbe(ini));
        if (situation == QLatin1String("read-only file"))
            QVERIFY(::chmod(QFile::encodeName(ini).constData(), 0444) == 0);
        if (situation == QLatin1String("read-only folder"))
            QVERIFY(::chmod(QFile::encodeName(config).constData(), 0555) == 0);
    }

    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-probe")});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), outcome);
    if (situation.startsWith(QLatin1String("read-only")))
        QCOMPARE(fileBytes(ini), before);
    ::chmod(QFile::encodeName(config).constData(), 0755); // so that the folder can be removed
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--save-probe") == 0) {
        // As an ordinary user, unless told to stay as it is (in a namespace
        // of its own, where it is root only there).
        const bool asIs = argc == 3 && qstrcmp(argv[2], "--as-is") == 0;
        if (!asIs && geteuid() == 0 && (setgid(kProbeUser) != 0 || setuid(kProbeUser) != 0))
            return 3;
        common::SettingsStore store;
        store.writeInt(QStringLiteral("kiroku3"), QStringLiteral("1"), 50);
        const char *outcome = "saved";
        switch (store.lastFailure()) {
        case common::SaveFailure::None:
            break;
        case common::SaveFailure::Unwritable:
            outcome = "unwritable";
            break;
        case common::SaveFailure::NotAFolder:
            outcome = "not a folder";
            break;
        case common::SaveFailure::DiskFull:
            outcome = "disk full";
            break;
        case common::SaveFailure::Locked:
            outcome = "locked";
            break;
        }
        std::printf("%s\n", outcome);
        return 0;
    }
    TestStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_store.moc"
