// How the launcher starts a program: directly, in the suite's folder, on
// its own, and with none of the launcher's files, sockets or pipes. A
// stand-in program (inheritedfiles.cpp) lists the descriptors it was
// started with.

#include "launcherfixture.h"

#include "launcher/programstart.h"

#include "common/sound.h"
#include "common/ui/graphicalbutton.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

using namespace launchertest;

namespace {

// What the stand-in wrote: its descriptors ("fd 3 /path"), the signals it
// ignores (bit n - 1 for signal n) and its folder.
struct Inherited
{
    QStringList descriptors;
    quint64 ignoredSignals = 0;
    QString folder;
};

std::optional<Inherited> readInherited(const QString &report)
{
    const std::optional<QStringList> lines = common::readTextLines(report);
    if (!lines)
        return std::nullopt;
    Inherited inherited;
    for (const QString &line : *lines) {
        if (line.startsWith(QLatin1String("fd ")))
            inherited.descriptors << line.mid(3);
        else if (line.startsWith(QLatin1String("ignored ")))
            inherited.ignoredSignals = line.mid(8).toULongLong(nullptr, 16);
        else if (line.startsWith(QLatin1String("folder ")))
            inherited.folder = line.mid(7);
    }
    return inherited;
}

// The descriptors above the standard three.
QStringList beyondStandard(const QStringList &descriptors)
{
    QStringList beyond;
    for (const QString &descriptor : descriptors) {
        if (descriptor.section(QLatin1Char(' '), 0, 0).toInt() > 2)
            beyond << descriptor;
    }
    return beyond;
}

// Whether this process holds `file` open on a descriptor that an exec would
// hand on.
bool holdsOpenForChildren(const QString &file)
{
    const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo &descriptor : descriptors) {
        const int fd = descriptor.fileName().toInt();
        if (descriptor.symLinkTarget() == QFileInfo(file).canonicalFilePath() && !(fcntl(fd, F_GETFD) & FD_CLOEXEC))
            return true;
    }
    return false;
}

// Whether this process has a child, ended or not.
bool hasChildren()
{
    siginfo_t info{};
    return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

} // namespace

class TestProgramStart final : public QObject, private LauncherFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useAudioFile(); }
    void init();
    void cleanup();
    void inheritsNothing();
    void startsOrSaysNot_data();
    void startsOrSaysNot();
    void signalsTheProgramIgnores_data();
    void signalsTheProgramIgnores();

private:
    // Veskalind's place in the suite folder taken by the stand-in.
    void placeStandIn(const QString &path);
    QList<int> m_held; // descriptors the test opened as the libraries do
    int m_ignoredSignal = 0; // a signal the test ignores, and what it did before
    struct sigaction m_signalBefore = {};
};

void TestProgramStart::init()
{
    prepareSuite();
    QVERIFY(!hasChildren());
}

void TestProgramStart::cleanup()
{
    for (int fd : std::as_const(m_held))
        close(fd);
    m_held.clear();
    if (m_ignoredSignal)
        sigaction(std::exchange(m_ignoredSignal, 0), &m_signalBefore, nullptr);
    closeEverything();
}

void TestProgramStart::placeStandIn(const QString &path)
{
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(INHERITED_FILES), path));
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner));
}

void TestProgramStart::inheritsNothing()
{
    placeStandIn(m_suite.filePath(QString::fromUtf8(kProgramFiles[kVeskalind])));
    // What libraries hold without close-on-exec, as an audio server's
    // connection, a wake-up pipe or a file may be.
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    int socketEnds[2];
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, socketEnds), 0);
    const int file = open(QFile::encodeName(m_suite.filePath(QStringLiteral("Fennowicktext"))).constData(), O_RDONLY);
    QVERIFY(file >= 0);
    m_held = {pipeEnds[0], pipeEnds[1], socketEnds[0], socketEnds[1], file};

    showMenu();
    QTRY_VERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QTest::mouseClick(m_menu->programButtons[kVeskalind], Qt::LeftButton);
    // The click plays from its file, open in the launcher while the program
    // starts.
    const QString click = m_suite.filePath(QStringLiteral("サウンド/CLICK.WAV"));
    QVERIFY(holdsOpenForChildren(click));

    const QString report = m_suite.filePath(QStringLiteral("inherited.txt"));
    QTRY_VERIFY(QFileInfo::exists(report));
    std::optional<Inherited> inherited;
    QTRY_VERIFY((inherited = readInherited(report)) && !inherited->folder.isEmpty());
    QVERIFY2(beyondStandard(inherited->descriptors).isEmpty(),
             qPrintable(beyondStandard(inherited->descriptors).join(QLatin1Char('\n'))));
    QVERIFY(m_messages.isEmpty());
}

void TestProgramStart::startsOrSaysNot_data()
{
    QTest::addColumn<QString>("folder"); // inside the suite folder
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("standIn"); // the stand-in placed at the program's path
    QTest::addColumn<bool>("started");
    QTest::newRow("a program") << "." << "Veskalind" << true << true;
    // No shell comes between: these characters are only a name.
    QTest::newRow("a name a shell would read") << "a \"b\" $(touch x); c" << "Veskalind `touch y`" << true << true;
    QTest::newRow("no such program") << "." << "Veskalind" << false << false;
    QTest::newRow("not a program") << "." << "Fennowicktext/Fennowickについて.txt" << false << false;
    QTest::newRow("a folder") << "." << "Fennowicktext" << false << false;
    QTest::newRow("no such folder") << "gone" << "Veskalind" << true << false;
}

void TestProgramStart::startsOrSaysNot()
{
    QFETCH(QString, folder);
    QFETCH(QString, program);
    QFETCH(bool, standIn);
    QFETCH(bool, started);
    QVERIFY(QFile::remove(m_suite.filePath(QStringLiteral("Veskalind"))));
    QVERIFY(QDir(m_suite.path()).mkpath(folder == u"gone" ? QStringLiteral("elsewhere") : folder));
    const QString place = QDir(m_suite.filePath(folder == u"gone" ? QStringLiteral("elsewhere") : folder)).filePath(program);
    if (standIn)
        placeStandIn(place);
    const QString workingFolder = m_suite.filePath(folder);
    const QString path = QDir(workingFolder).filePath(program);

    QCOMPARE(tollimark::startProgram(folder == u"gone" ? place : path, workingFolder), started);
    // Nothing is left for the launcher to wait for.
    QVERIFY(!hasChildren());
    if (!started) {
        QTest::qWait(300);
        QVERIFY(!QFileInfo::exists(QFileInfo(place).dir().filePath(QStringLiteral("inherited.txt"))));
        return;
    }
    const QString report = QFileInfo(place).dir().filePath(QStringLiteral("inherited.txt"));
    std::optional<Inherited> inherited;
    QTRY_VERIFY((inherited = readInherited(report)) && !inherited->folder.isEmpty());
    QCOMPARE(inherited->folder, QFileInfo(workingFolder).canonicalFilePath());
    for (const QString &shellMade : {QStringLiteral("x"), QStringLiteral("y")}) {
        QVERIFY(!QFileInfo::exists(m_suite.filePath(shellMade)));
        QVERIFY(!QFileInfo::exists(QDir(workingFolder).filePath(shellMade)));
    }
}

void TestProgramStart::signalsTheProgramIgnores_data()
{
    QTest::addColumn<int>("signal"); // ignored by the launcher
    QTest::addColumn<bool>("ignoredByProgram");
    // A broken pipe ends a program, whatever the launcher does with it.
    QTest::newRow("broken pipe") << SIGPIPE << false;
    // A launcher started so as to outlive its terminal hands that on.
    QTest::newRow("hang-up") << SIGHUP << true;
}

void TestProgramStart::signalsTheProgramIgnores()
{
    QFETCH(int, signal);
    QFETCH(bool, ignoredByProgram);
    const QString program = m_suite.filePath(QString::fromUtf8(kProgramFiles[kVeskalind]));
    placeStandIn(program);
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    QCOMPARE(sigaction(signal, &ignore, &m_signalBefore), 0);
    m_ignoredSignal = signal;

    QVERIFY(tollimark::startProgram(program, m_suite.path()));
    std::optional<Inherited> inherited;
    QTRY_VERIFY((inherited = readInherited(m_suite.filePath(QStringLiteral("inherited.txt"))))
                && !inherited->folder.isEmpty());
    QCOMPARE(bool(inherited->ignoredSignals & (quint64(1) << (signal - 1))), ignoredByProgram);
}

QTEST_MAIN(TestProgramStart)
#include "tst_program_start.moc"
