// Names the file system holds in Windows-31J bytes (bytenames.h): how they
// are shown, how a known name is found in either encoding, the links that
// reach them (where they are made, that they go at exit, what happens when
// none can be made), and listing and opening by bytes. The folders are made
// from raw bytes with POSIX calls.

#include "common/bytenames.h"
#include "common/sound.h"

#include "common/bytefolders.h"
#include "common/childrun.h"
#include "common/soundfixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using bytefolders::nameBytes;
using bytefolders::windows31J;

class TestByteNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownName_data();
    void shownName();
    void entryPath_data();
    void entryPath();
    void reachablePath_data();
    void reachablePath();
    void linkFolderPlaceAndEnd_data();
    void linkFolderPlaceAndEnd();
    void programFolder();
    void openOrdinaryFile_data();
    void openOrdinaryFile();
    void soundMessageNamesTheFolder();

private:
    QTemporaryDir m_dir;
    QByteArray m_root;
};

void TestByteNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = QFile::encodeName(m_dir.path());
}

// Qt cannot remove names it cannot hold.
void TestByteNames::cleanupTestCase()
{
    QVERIFY(bytefolders::removeTree(m_root));
}

void TestByteNames::shownName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("/opt/suite/CLICK.WAV") << u"/opt/suite/CLICK.WAV"_qs;
    QTest::newRow("UTF-8") << u"/home/学習ソフト/サウンド"_qs.toUtf8() << u"/home/学習ソフト/サウンド"_qs;
    QTest::newRow("Windows-31J") << QByteArray("/home/") + windows31J(u"学習ソフト"_qs)
                                 << u"/home/学習ソフト"_qs;
    // An archive unpacked into a folder of a UTF-8 desktop.
    QTest::newRow("Windows-31J in UTF-8") << u"/home/ユーザー/"_qs.toUtf8() + windows31J(u"その２"_qs) + "/x"
                                          << u"/home/ユーザー/その２/x"_qs;
    QTest::newRow("neither") << QByteArray("/a/\xFF\xFFz") << u"/a/\uFFFD\uFFFDz"_qs;
}

void TestByteNames::shownName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(common::shownName(bytes), shown);
}

void TestByteNames::entryPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asUtf8");
    QTest::addColumn<bool>("asWindows");
    QTest::addColumn<QByteArray>("reached"); // what the entry holds, or empty: the plain path
    QTest::newRow("UTF-8") << u"サウンド"_qs << true << false << QByteArray("utf-8");
    QTest::newRow("Windows-31J") << u"サウンド"_qs << false << true << QByteArray("windows");
    QTest::newRow("both: UTF-8 first") << u"サウンド"_qs << true << true << QByteArray("utf-8");
    QTest::newRow("neither") << u"サウンド"_qs << false << false << QByteArray();
    QTest::newRow("file in Windows-31J") << u"Quendriloについて.txt"_qs << false << true << QByteArray("windows");
    QTest::newRow("ASCII") << u"Fennowicktext"_qs << true << false << QByteArray("utf-8");
    // No Windows-31J form: looked up as UTF-8 only.
    QTest::newRow("character without a Windows code") << u"音楽😀"_qs << false << false << QByteArray();
}

void TestByteNames::entryPath()
{
    QFETCH(QString, name);
    QFETCH(bool, asUtf8);
    QFETCH(bool, asWindows);
    QFETCH(QByteArray, reached);
    const QByteArray folder = m_root + "/entry-" + QTest::currentDataTag();
    QVERIFY(bytefolders::makeFolder(folder));
    const bool isFolder = !name.endsWith(u".txt");
    for (const auto &[stored, bytes, content] :
         {std::tuple{asUtf8, name.toUtf8(), QByteArray("utf-8")}, std::tuple{asWindows, windows31J(name), QByteArray("windows")}}) {
        if (!stored)
            continue;
        if (isFolder) {
            QVERIFY(bytefolders::makeFolder(folder + '/' + bytes));
            QVERIFY(bytefolders::writeFile(folder + '/' + bytes + "/which", content));
        } else {
            QVERIFY(bytefolders::writeFile(folder + '/' + bytes, content));
        }
    }

    const QString folderPath = QFile::decodeName(folder);
    const QString path = common::entryPath(folderPath, name);
    const QString plain = folderPath + u'/' + name;
    if (reached.isEmpty()) {
        QCOMPARE(path, plain);
        return;
    }
    if (reached == "utf-8")
        QCOMPARE(path, plain);
    QFile file(isFolder ? path + u"/which"_qs : path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(file.readAll(), reached);
    // Messages name it as the user knows it.
    QCOMPARE(common::shownPath(path), plain);
    QCOMPARE(common::shownPath(path + u"/CLICK.WAV"_qs), plain + u"/CLICK.WAV"_qs);
    // Asked again, the same path.
    QCOMPARE(common::entryPath(folderPath, name), path);
}

void TestByteNames::reachablePath_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("relative");
    QTest::newRow("UTF-8") << false << false;
    QTest::newRow("Windows-31J") << true << false;
    QTest::newRow("Windows-31J, relative") << true << true;
}

void TestByteNames::reachablePath()
{
    QFETCH(bool, windows);
    QFETCH(bool, relative);
    const QByteArray name = nameBytes(u"学習ソフト%1"_qs.arg(QTest::currentDataTag()), windows);
    const QByteArray folder = m_root + '/' + name;
    QVERIFY(bytefolders::makeFolder(folder));
    QVERIFY(bytefolders::writeFile(folder + "/Quendrilo-xxx.txt", "keys"));

    const QByteArray current = QFile::encodeName(QDir::currentPath());
    if (relative)
        QVERIFY(::chdir(m_root.constData()) == 0);
    const QString path = common::reachablePath(relative ? name : folder);
    if (relative)
        QVERIFY(::chdir(current.constData()) == 0);

    QVERIFY(!path.isEmpty());
    QCOMPARE(path == QFile::decodeName(folder), !windows);
    QFile file(path + u"/Quendrilo-xxx.txt"_qs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keys"));
    QCOMPARE(common::shownPath(path), common::shownName(relative ? name : folder));
    QCOMPARE(common::shownName(folder).section(u'/', -1), u"学習ソフト%1"_qs.arg(QTest::currentDataTag()));
}

// The links lie in the user's runtime folder (else the temporary folder),
// in a folder of their own that goes when the program ends; with nowhere to
// make one, the message names the folder and says why.
void TestByteNames::linkFolderPlaceAndEnd_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::addColumn<bool>("tempFolder");
    QTest::newRow("runtime folder") << true << true;
    QTest::newRow("temporary folder") << false << true;
    QTest::newRow("nowhere") << false << false;
}

void TestByteNames::linkFolderPlaceAndEnd()
{
    QFETCH(bool, runtimeFolder);
    QFETCH(bool, tempFolder);
    if (childrun::inChild()) {
        // The parent's folders, which this process's own temporary folder is not.
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temp = qgetenv("TMPDIR");
        const QByteArray target = qgetenv("LINK_TARGET");
        QString problem;
        const QString path = common::reachablePath(target, &problem);
        if (!tempFolder) {
            QVERIFY(path.isEmpty());
            QVERIFY2(problem.contains(u"学習ソフト-link」"_qs), qPrintable(problem));
            QVERIFY2(problem.contains(qt_error_string(ENOENT)), qPrintable(problem));
            return;
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(path.startsWith(QFile::decodeName(runtimeFolder ? runtime : temp) + u"/fennowick-names-"_qs),
                 qPrintable(path));
        QVERIFY(QFileInfo(path).isDir());
        // Private to the user.
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        return;
    }
    const QByteArray runtime = m_root + "/runtime-" + QByteArray::number(runtimeFolder) + QByteArray::number(tempFolder);
    const QByteArray temp = runtime + "-temp";
    const QByteArray target = m_root + '/' + windows31J(u"学習ソフト"_qs) + "-link";
    QVERIFY(bytefolders::makeFolder(target));
    for (const QByteArray &folder : {runtime, temp})
        QVERIFY(bytefolders::removeTree(folder));
    if (runtimeFolder)
        QVERIFY(::mkdir(runtime.constData(), 0700) == 0);
    if (tempFolder)
        QVERIFY(::mkdir(temp.constData(), 0700) == 0);
    QProcessEnvironment env;
    env.insert(u"XDG_RUNTIME_DIR"_qs, QFile::decodeName(runtime));
    env.insert(u"TMPDIR"_qs, QFile::decodeName(temp));
    // Windows-31J bytes, which the environment carries as they are.
    qputenv("LINK_TARGET", target);
    const QString failure = childrun::run(env);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Nothing left behind.
    QCOMPARE(bytefolders::treeEntries(runtime), QList<QByteArray>());
    QCOMPARE(bytefolders::treeEntries(temp), QList<QByteArray>());
}

void TestByteNames::programFolder()
{
    QString problem;
    const std::optional<QByteArray> folder = common::programFolderBytes(&problem);
    QVERIFY2(folder, qPrintable(problem));
    QCOMPARE(*folder, QFile::encodeName(QCoreApplication::applicationDirPath()));
}

void TestByteNames::openOrdinaryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("file") << u"file"_qs << true;
    QTest::newRow("folder") << u"folder"_qs << false;
    QTest::newRow("missing") << u"missing"_qs << false;
    // A pipe where a file was listed must not hold the picker up.
    QTest::newRow("pipe") << u"pipe"_qs << false;
}

void TestByteNames::openOrdinaryFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    const QByteArray path = m_root + '/' + windows31J(u"写真"_qs) + '-' + kind.toUtf8() + ".jpg";
    if (kind == u"file")
        QVERIFY(bytefolders::writeFile(path, "picture"));
    else if (kind == u"folder")
        QVERIFY(bytefolders::makeFolder(path));
    else if (kind == u"pipe")
        QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    QFile file;
    QCOMPARE(common::openOrdinaryFile(file, path), opens);
    QCOMPARE(file.isOpen(), opens);
    if (opens)
        QCOMPARE(file.readAll(), QByteArray("picture"));
}

// A sound that cannot be played names its file as the user knows it, not by
// the link it was reached through.
void TestByteNames::soundMessageNamesTheFolder()
{
    qputenv("SDL_DISKAUDIOFILE", m_root + "/audio.raw");
    const QByteArray folder = m_root + "/suite";
    QVERIFY(bytefolders::makeFolder(folder));
    QVERIFY(bytefolders::makeFolder(folder + '/' + windows31J(u"サウンド"_qs)));
    QByteArray broken = fixtures::sineWav(0.2);
    broken.replace(12, 4, "xxxx"); // the format chunk's name
    QVERIFY(bytefolders::writeFile(folder + '/' + windows31J(u"サウンド"_qs) + "/BAD.WAV", broken));

    const QString sound = common::entryPath(common::entryPath(QFile::decodeName(folder), u"サウンド"_qs), u"BAD.WAV"_qs);
    const common::PlayResult result = common::playSoundFile(sound);
    if (result.outcome == common::PlayResult::NoOutput)
        QSKIP("no audio output");
    QCOMPARE(result.outcome, common::PlayResult::OpenFailed);
    QVERIFY2(result.errorText.contains(QFile::decodeName(folder) + u"/サウンド/BAD.WAV"_qs), qPrintable(result.errorText));
    common::stopSound();
}

QTEST_GUILESS_MAIN(TestByteNames)
#include "tst_byte_names.moc"
