// The sound devices and the play sequence, heard through SDL's disk audio
// driver: what would have reached the speakers is written to a file
// that the test reads back as signed 16-bit stereo samples.

#include "common/audiooutage.h"
#include "common/childrun.h"
#include "common/sound.h"
#include "common/soundcommand.h"
#include "common/ui/messages.h"
#include "soundfixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

using fixtures::peakAfter;

qint64 rawSize(const QString &raw)
{
    return QFileInfo(raw).size();
}

} // namespace

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void commandErrors_data();
    void commandErrors();
    void wavPlaysAndCloseStops();
    void midiPlays();
    void newSoundCutsTheOld();
    void missingFileStillCloses();
    void corruptFileFailsToOpen_data();
    void corruptFileFailsToOpen();
    void quoteInPathNamesTheFile();
    void noAudioDevice();
    void noOutputToldOnce_data();
    void noOutputToldOnce();
    void outputComesBack_data();
    void outputComesBack();
    void tunesCutOffEndCleanly();
    void libraryLeavesSignalsAlone_data();
    void libraryLeavesSignalsAlone();

private:
    QTemporaryDir m_dir;
    QString m_raw;
    QString m_wav;
    QString m_midi;
};

void TestSound::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_raw = m_dir.filePath(QStringLiteral("out.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_raw.toLocal8Bit());
    // A folder with Japanese characters and a blank, as a user's may be.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("サウンド フォルダー")));
    m_wav = m_dir.filePath(QStringLiteral("サウンド フォルダー/CLICK.WAV"));
    m_midi = m_dir.filePath(QStringLiteral("サウンド フォルダー/tune.mid"));
    QVERIFY(fixtures::writeFile(m_wav, fixtures::sineWav(2.0)));
    QVERIFY(fixtures::writeFile(m_midi, fixtures::shortMidi()));
}

void TestSound::cleanup()
{
    common::stopSound();
}

void TestSound::commandErrors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("code");
    QTest::newRow("unknown word") << "jump mcifile" << int(common::SoundUnknownCommand);
    QTest::newRow("empty command") << "" << int(common::SoundUnknownCommand);
    QTest::newRow("open without alias") << "open /tmp/x.wav" << int(common::SoundBadSyntax);
    QTest::newRow("open empty path") << "open  alias mcifile " << int(common::SoundBadSyntax);
    QTest::newRow("open missing file") << "open /no/such/file.wav alias mcifile " << int(common::SoundFileNotFound);
    QTest::newRow("play unopened") << "play mcifile notify" << int(common::SoundAliasNotOpen);
    QTest::newRow("close unopened") << "close mcifile" << int(common::SoundAliasNotOpen);
    QTest::newRow("play extra words") << "play mcifile now please" << int(common::SoundBadSyntax);
}

void TestSound::commandErrors()
{
    QFETCH(QString, command);
    QFETCH(int, code);
    QString text = QStringLiteral("stale");
    QCOMPARE(int(common::sendSoundCommand(command, text)), code);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text != QStringLiteral("stale"), qPrintable(text));
}

void TestSound::wavPlaysAndCloseStops()
{
    QString text;
    const QString open = QStringLiteral("open %1 alias mcifile ").arg(common::commandPath(m_wav));
    QCOMPARE(int(common::sendSoundCommand(open, text)), 0);
    QVERIFY(text.isEmpty());
    QCOMPARE(int(common::sendSoundCommand(open, text)), int(common::SoundAliasInUse));
    QCOMPARE(common::soundDeviceState(QStringLiteral("mcifile")).path, m_wav);
    QVERIFY(!common::soundDeviceState(QStringLiteral("MCIFILE")).played);

    const qint64 before = rawSize(m_raw);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("play mcifile notify"), text)), 0);
    QVERIFY2(timer.elapsed() < 100, "play must return at once");
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QVERIFY(common::soundDeviceState(QStringLiteral("mcifile")).played);
    QTRY_VERIFY_WITH_TIMEOUT(peakAfter(m_raw, before) > 8000, 3000);

    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("close mcifile"), text)), 0);
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
    QCOMPARE(common::soundDeviceState(QStringLiteral("mcifile")).path, QString());
    // Let what was already mixed drain, then everything written is silence
    // although the two-second tone had not ended.
    QTest::qWait(200);
    const qint64 afterClose = rawSize(m_raw);
    QTest::qWait(400);
    QVERIFY(rawSize(m_raw) > afterClose);
    QCOMPARE(peakAfter(m_raw, afterClose), 0);
}

void TestSound::midiPlays()
{
    const qint64 before = rawSize(m_raw);
    QElapsedTimer timer;
    timer.start();
    const common::PlayResult result = common::playSoundFile(m_midi);
    // The instruments load in the background: the call itself is quick.
    QVERIFY2(timer.elapsed() < 60, qPrintable(QString::number(timer.elapsed())));
    QVERIFY2(result.outcome == common::PlayResult::Played, qPrintable(result.errorText));
    QTRY_VERIFY_WITH_TIMEOUT(peakAfter(m_raw, before) > 500, 5000);
}

void TestSound::newSoundCutsTheOld()
{
    QCOMPARE(common::playSoundFile(m_midi).outcome, common::PlayResult::Played);
    QCOMPARE(common::playSoundFile(m_wav).outcome, common::PlayResult::Played);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    QCOMPARE(common::soundDeviceState(QStringLiteral("mcifile")).path, m_wav);
    // One device per alias: the music was closed, so a close now closes the
    // click and a second close finds nothing open.
    QString text;
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("close mcifile"), text)), 0);
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("close mcifile"), text)), int(common::SoundAliasNotOpen));
}

void TestSound::missingFileStillCloses()
{
    QCOMPARE(common::playSoundFile(m_midi).outcome, common::PlayResult::Played);
    QVERIFY(common::soundIsPlaying(QStringLiteral("mcifile")));
    const common::PlayResult result = common::playSoundFile(m_dir.filePath(QStringLiteral("missing.WAV")));
    QCOMPARE(result.outcome, common::PlayResult::Missing);
    QVERIFY(result.errorText.isEmpty());
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestSound::corruptFileFailsToOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // a part of the description
    // Headers the audio library would have trusted: it divided by zero on the
    // first, read past the end of its buffer on the third.
    QTest::newRow("WAV with no channels") << "corrupt.WAV" << fixtures::zeroChannelWav() << "WAV";
    QTest::newRow("AIFF with no channels") << "corrupt.WAV" << fixtures::aiffFile(0, 16) << "AIFF";
    QTest::newRow("WAV sampler loops past their chunk")
        << "corrupt.WAV"
        << fixtures::wavFile(fixtures::wavFormatChunk({}) + fixtures::samplerChunk(0x10000000, 0)
                             + fixtures::riffChunk("data", QByteArray(8, '\x10')))
        << "WAV";
    QTest::newRow("damaged WAV") << "corrupt.WAV" << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24) << "WAV";
    QTest::newRow("text behind a sound name") << "corrupt.WAV" << QByteArray("hello, not a sound") << "SDL";
    QTest::newRow("truncated MIDI") << "corrupt.WAV" << fixtures::shortMidi().left(30) << "MIDI";
    QTest::newRow("MIDI header only") << "corrupt.WAV" << fixtures::shortMidi().left(14) << "MIDI";
    // The audio library takes these for MIDI by their names, and opened them
    // without an error to play nothing.
    QTest::newRow("empty file named as a tune") << "Tollimark1.mid" << QByteArray() << "MIDI";
    QTest::newRow("text named as a tune") << "Tollimark1.mid" << QByteArray("hello, not a tune\n") << "MIDI";
    QTest::newRow("WAV named as a tune") << "Tollimark1.mid" << fixtures::sineWav(0.2) << "MIDI";
}

void TestSound::corruptFileFailsToOpen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString corrupt = m_dir.filePath(name);
    QVERIFY(fixtures::writeFile(corrupt, bytes));
    const common::PlayResult result = common::playSoundFile(corrupt);
    QCOMPARE(result.outcome, common::PlayResult::OpenFailed);
    QVERIFY2(result.errorText.contains(QStringLiteral("再生できません")), qPrintable(result.errorText));
    QVERIFY2(result.errorText.contains(reason), qPrintable(result.errorText));
    QVERIFY2(result.errorText.contains(corrupt), qPrintable(result.errorText));
    // The device was left unopened.
    QString text;
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("play mcifile notify"), text)), int(common::SoundAliasNotOpen));
}

void TestSound::quoteInPathNamesTheFile()
{
    // No open command can carry a double quote: the sound is refused, but the
    // message says which file and why.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("the \"best\" suite/サウンド")));
    const QString click = m_dir.filePath(QStringLiteral("the \"best\" suite/サウンド/CLICK.WAV"));
    QVERIFY(fixtures::writeFile(click, fixtures::sineWav(0.2)));
    const common::PlayResult result = common::playSoundFile(click);
    QCOMPARE(result.outcome, common::PlayResult::OpenFailed);
    QVERIFY2(result.errorText.contains(click), qPrintable(result.errorText));
    QVERIFY2(result.errorText.contains(QStringLiteral("二重引用符")), qPrintable(result.errorText));
    QVERIFY(!common::soundIsPlaying(QStringLiteral("mcifile")));
}

void TestSound::noAudioDevice()
{
    // A process whose audio output cannot be opened at all.
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("no-such-driver"));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--no-device-probe"), m_wav});
    QVERIFY(probe.waitForFinished(20000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY2(out.startsWith(QString::number(common::SoundNoDevice) + QLatin1Char(' ')), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("オーディオ デバイス")), qPrintable(out));
}

void TestSound::noOutputToldOnce_data()
{
    // Each sound a handler plays in turn, and what the handler then meets:
    // whether the sound plays, whether the handler goes on, and whether a
    // stop-icon message told the user something.
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("output works: a broken file stops its handler")
        << "dummy" << QStringList{"good", "broken", "good"}
        << QStringList{"sounding goes-on silent", "quiet stops told", "sounding goes-on silent"};
    QTest::newRow("no output: told once, every handler goes on")
        << "no-such-driver" << QStringList{"good", "broken", "good"}
        << QStringList{"quiet goes-on told", "quiet goes-on silent", "quiet goes-on silent"};
    QTest::newRow("no output: a missing file tells nothing")
        << "no-such-driver" << QStringList{"missing", "good", "good"}
        << QStringList{"quiet goes-on silent", "quiet goes-on told", "quiet goes-on silent"};
}

void TestSound::noOutputToldOnce()
{
    QFETCH(QString, driver);
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    const QString broken = m_dir.filePath(QStringLiteral("broken.WAV"));
    QVERIFY(fixtures::writeFile(broken, "not a sound at all"));
    QStringList paths;
    for (const QString &file : files) {
        paths << (file == u"good" ? m_wav : file == u"broken" ? broken : m_dir.filePath(QStringLiteral("none.WAV")));
    }
    // A process of its own: whether the output was told about is the
    // process's memory.
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), driver);
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--play-probe")} + paths);
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(out.split(u'\n', Qt::SkipEmptyParts), expected);
}

void TestSound::outputComesBack_data()
{
    // Sounds tried while no output can be opened, after the one in use was
    // lost; then the output is there again.
    QTest::addColumn<int>("soundsWithoutOutput");
    QTest::addColumn<QString>("sound"); // the sound that finds the new output
    QTest::newRow("back at once, a click") << 0 << "CLICK.WAV";
    QTest::newRow("back at once, a tune") << 0 << "tune.mid";
    QTest::newRow("back after three sounds") << 3 << "CLICK.WAV";
}

void TestSound::outputComesBack()
{
    QFETCH(int, soundsWithoutOutput);
    QFETCH(QString, sound);
    if (!childrun::inChild()) {
        // Whether the output was told about, and the limit on file sizes
        // that takes the output away, are the process's: a process of its own.
        const QString failure = childrun::run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    const QString alias = QString::fromLatin1(common::kSoundAlias);
    // A tone long enough to be playing still when the output is lost.
    const QString tone = m_dir.filePath(QStringLiteral("サウンド フォルダー/long.WAV"));
    QVERIFY(fixtures::writeFile(tone, fixtures::sineWav(20.0)));
    QCOMPARE(common::playSoundFile(tone).outcome, common::PlayResult::Played);
    QTRY_VERIFY_WITH_TIMEOUT(peakAfter(m_raw, 0) > 8000, 5000);

    // The output goes away under the program, which notices.
    QVERIFY(outage::cutOff(m_raw));
    QTRY_VERIFY_WITH_TIMEOUT(!common::soundIsPlaying(alias), 10000);

    // No output to be had: told once, with the first sound, then silence.
    QVERIFY(outage::nextOutput(m_dir.filePath(QStringLiteral("no such folder/out.raw"))));
    for (int i = 0; i < soundsWithoutOutput; ++i) {
        const common::PlayResult result = common::playSoundFile(m_wav);
        QCOMPARE(result.outcome, common::PlayResult::NoOutput);
        QCOMPARE(result.errorText.isEmpty(), i > 0);
        QVERIFY2(i > 0 || result.errorText.contains(QStringLiteral("オーディオ デバイス")),
                 qPrintable(result.errorText));
    }

    // The server is back: the next sound opens a new output, and is heard there.
    const QString restarted = m_dir.filePath(QStringLiteral("restarted.raw"));
    QVERIFY(outage::nextOutput(restarted));
    const common::PlayResult result = common::playSoundFile(m_dir.filePath(QStringLiteral("サウンド フォルダー/") + sound));
    QVERIFY2(result.outcome == common::PlayResult::Played, qPrintable(result.errorText));
    QVERIFY(result.errorText.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(peakAfter(restarted, 0) > 500, 10000);
    QVERIFY(common::soundIsPlaying(alias));
}

void TestSound::tunesCutOffEndCleanly()
{
    // Tunes opened one after the other, each closed while its instruments
    // still load, and the program ending at once: the workers that prepare
    // and unload them are waited for, and the process ends as usual (under
    // the sanitizers, without leaks).
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--tunes-probe"), m_midi, m_wav});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), QStringLiteral("20 played\n"));
}

void TestSound::libraryLeavesSignalsAlone_data()
{
    childrun::addSignalRows();
}

void TestSound::libraryLeavesSignalsAlone()
{
    QFETCH(int, signal);
    if (!childrun::inChild()) {
        // The signal's own course: the process ends by it.
        const childrun::Ending ending = childrun::endBySignal(signal);
        QVERIFY2(ending.ended, "the audio library kept the signal from the program");
        QVERIFY2(ending.bySignal, ending.output.constData());
        return;
    }
    // A process that handles no signal itself, with its audio output open.
    QCOMPARE(common::playSoundFile(m_wav).outcome, common::PlayResult::Played);
    childrun::announceReady();
    QTest::qWait(60000);
    QFAIL("the signal did not end the process");
}

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--play-probe") == 0) {
        // Plays each file as a handler does and says what the handler met.
        QCoreApplication app(argc, argv);
        bool told = false;
        common::setMessageBoxSink([&told](const common::MessageRecord &r) {
            told = r.icon == common::MessageIcon::Stop && !r.text.isEmpty();
        });
        for (int i = 2; i < argc; ++i) {
            told = false;
            const bool goesOn = common::playSoundOrReport(nullptr, QStringLiteral("probe"), QString::fromLocal8Bit(argv[i]));
            const bool sounding = common::soundIsPlaying(QString::fromLatin1(common::kSoundAlias));
            std::printf("%s %s %s\n", sounding ? "sounding" : "quiet", goesOn ? "goes-on" : "stops",
                        told ? "told" : "silent");
        }
        return 0;
    }
    if (argc == 4 && qstrcmp(argv[1], "--tunes-probe") == 0) {
        // Plays the tune and the click in turn and ends with the last tune
        // still loading.
        QCoreApplication app(argc, argv);
        int played = 0;
        for (int i = 0; i < 20; ++i) {
            const QString file = QString::fromLocal8Bit(argv[i % 4 == 2 ? 3 : 2]);
            played += common::playSoundFile(file).outcome == common::PlayResult::Played;
        }
        std::printf("%d played\n", played);
        return 0;
    }
    if (argc == 3 && qstrcmp(argv[1], "--no-device-probe") == 0) {
        QCoreApplication app(argc, argv);
        QString text;
        const QString path = QString::fromLocal8Bit(argv[2]);
        const qint32 code = common::sendSoundCommand(
            QStringLiteral("open %1 alias mcifile ").arg(common::commandPath(path)), text);
        std::printf("%d %s\n", code, text.toUtf8().constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sound.moc"
