#pragma once
// Running the current test row again in a process of its own: for what a
// process remembers once (whether the audio output was found missing) and
// for what only a process can meet (a signal from outside).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace childrun {

inline constexpr auto kVariable = "SUITE_TEST_CHILD";

// The command-line name of the current row: "function" or "function:tag".
inline QString currentRow()
{
    QString row = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        row += QLatin1Char(':') + QString::fromUtf8(tag);
    return row;
}

// True in the process that start() began for the current row.
inline bool inChild()
{
    return qEnvironmentVariable(kVariable) == currentRow();
}

// Starts this test program for the current row only, with `extra` added to
// the environment.
inline void start(QProcess &child, const QProcessEnvironment &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QStringList keys = extra.keys();
    for (const QString &key : keys)
        env.insert(key, extra.value(key));
    env.insert(QString::fromLatin1(kVariable), currentRow());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Without the test library's own crash handler, signals take the course
    // they take in the programs.
    child.start(QCoreApplication::applicationFilePath(), {currentRow(), QStringLiteral("-nocrashhandler")});
}

// Runs the current row in a child and waits for it; an empty text when the
// row passed there, otherwise what the child wrote.
inline QString run(const QProcessEnvironment &extra = {})
{
    QProcess child;
    start(child, extra);
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the child did not finish:\n") + QString::fromUtf8(child.readAll());
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QString::fromUtf8(child.readAll());
    return QString();
}

// Tells the process that started this one that the row is ready for what
// comes from outside.
inline void announceReady()
{
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

// Waits until the child has announced that it is ready.
inline bool waitUntilReady(QProcess &child)
{
    QByteArray seen;
    while (!seen.contains("ready\n")) {
        if (!child.waitForReadyRead(60000))
            return false;
        seen += child.readAll();
    }
    return true;
}

// The rows of a test of ending by a signal: Ctrl+C, kill and the terminal
// closing.
inline void addSignalRows()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("kill") << int(SIGTERM);
    QTest::newRow("hangup") << int(SIGHUP);
}

// How a child that was sent a signal ended.
struct Ending
{
    bool ended = false; // within the limit after the signal
    bool passed = false; // its row passed: it ended normally with status 0
    bool bySignal = false; // the signal ended it, without the row's end
    qint64 msAfterSignal = 0;
    QByteArray output;
};

// Starts the current row in a child, waits until it is ready, sends it
// `signal` and waits for it to end (a generous limit, for a loaded machine).
inline Ending endBySignal(int signal, const QProcessEnvironment &extra = {})
{
    Ending ending;
    QProcess child;
    start(child, extra);
    if (!waitUntilReady(child))
        return ending;
    QElapsedTimer sinceSignal;
    sinceSignal.start();
    ::kill(pid_t(child.processId()), signal);
    ending.ended = child.waitForFinished(10000);
    ending.msAfterSignal = sinceSignal.elapsed();
    if (!ending.ended) {
        child.kill();
        child.waitForFinished();
    }
    ending.passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    ending.bySignal = ending.ended && child.exitStatus() == QProcess::CrashExit;
    ending.output = child.readAll();
    return ending;
}

} // namespace childrun
