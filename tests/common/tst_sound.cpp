// The sound command layer and the play sequence, heard through SDL's disk
// audio driver: what would have reached the speakers is written to a file
// that the test reads back as signed 16-bit stereo samples.

#include "common/childrun.h"
#include "common/mci.h"
#include "common/sound.h"
#include "common/ui/messages.h"
#include "soundfixtures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// The largest sample magnitude in the audio written after `offset`.
int peakAfter(const QString &raw, qint64 offset)
{
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset & ~qint64(3)))
        return -1;
    const QByteArray data = file.readAll();
    int peak = 0;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        peak = qMax(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
    return peak;
}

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
    void getShortPath_data();
    void getShortPath();
    void commandErrors_data();
    void commandErrors();
    void wavPlaysAndCloseStops();
    void midiPlays();
    void newSoundCutsTheOld();
    void missingFileStillCloses();
    void soundHeaderChecks_data();
    void soundHeaderChecks();
    void corruptFileFailsToOpen_data();
    void corruptFileFailsToOpen();
    void quoteInPathNamesTheFile();
    void noAudioDevice();
    void noOutputToldOnce_data();
    void noOutputToldOnce();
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

void TestSound::getShortPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("expected"); // %1 stands for the full path
    QTest::newRow("plain") << "plain.wav" << true << "%1";
    QTest::newRow("blank is quoted") << "with blank.wav" << true << "\"%1\"";
    QTest::newRow("missing") << "missing.wav" << false << "";
    QTest::newRow("double quote") << "say\"hi\".wav" << true << "";
}

void TestSound::getShortPath()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(name);
    if (create)
        QVERIFY(fixtures::writeFile(path, "x"));
    QCOMPARE(common::commandPath(path), expected.isEmpty() ? QString() : expected.arg(path));
}

void TestSound::commandErrors_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("code");
    QTest::newRow("unknown word") << "jump mcifile" << int(common::MciUnknownCommand);
    QTest::newRow("empty command") << "" << int(common::MciUnknownCommand);
    QTest::newRow("open without alias") << "open /tmp/x.wav" << int(common::MciBadSyntax);
    QTest::newRow("open empty path (no short path)") << "open  alias mcifile " << int(common::MciBadSyntax);
    QTest::newRow("open missing file") << "open /no/such/file.wav alias mcifile " << int(common::MciFileNotFound);
    QTest::newRow("play unopened") << "play mcifile notify" << int(common::MciAliasNotOpen);
    QTest::newRow("close unopened") << "close mcifile" << int(common::MciAliasNotOpen);
    QTest::newRow("play extra words") << "play mcifile now please" << int(common::MciBadSyntax);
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
    QCOMPARE(int(common::sendSoundCommand(open, text)), int(common::MciAliasInUse));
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
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("close mcifile"), text)), int(common::MciAliasNotOpen));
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

namespace {

// An AIFF file (big-endian) with one COMM and one SSND chunk; `gap` is an
// odd-length chunk before them, padded to an even size.
QByteArray aiffFile(quint16 channels, quint16 bits, bool withSound = true, bool gap = false,
                    const QByteArray &rate = QByteArray("\x40\x0D\xAC\x44\0\0\0\0\0\0", 10)) // 22050 Hz
{
    auto chunk = [](const char *type, const QByteArray &body) {
        char size[4];
        qToBigEndian(quint32(body.size()), size);
        return QByteArray(type, 4) + QByteArray(size, 4) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
    };
    QByteArray comm(18, '\0');
    qToBigEndian(channels, comm.data());
    qToBigEndian(quint32(4), comm.data() + 2);
    qToBigEndian(bits, comm.data() + 6);
    comm.replace(8, 10, rate); // an 80-bit number
    QByteArray chunks = gap ? chunk("NAME", "odd") : QByteArray();
    chunks += chunk("COMM", comm);
    if (withSound)
        chunks += chunk("SSND", QByteArray(16, '\x01'));
    char size[4];
    qToBigEndian(quint32(4 + chunks.size()), size);
    return QByteArray("FORM") + QByteArray(size, 4) + QByteArray("AIFF") + chunks;
}

// A sampler chunk with `loops` loops counted and `present` of them there.
QByteArray samplerChunk(quint32 loops, int present)
{
    QByteArray body(36 + 24 * present, '\0');
    qToLittleEndian(loops, body.data() + 28);
    return fixtures::riffChunk("smpl", body);
}

} // namespace

void TestSound::soundHeaderChecks_data()
{
    using fixtures::riffChunk;
    using fixtures::WavFormat;
    using fixtures::wavFile;
    using fixtures::wavFormatChunk;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const QByteArray samples(8, '\x10');
    const QByteArray data = riffChunk("data", samples);

    QTest::newRow("mono 16-bit") << wavFile(WavFormat{}, samples) << true;
    QTest::newRow("stereo 24-bit") << wavFile(WavFormat{.channels = 2, .rate = 48000, .blockAlign = 6, .bits = 24}, samples)
                                   << true;
    QTest::newRow("float 64-bit") << wavFile(WavFormat{.format = 3, .blockAlign = 8, .bits = 64}, samples) << true;
    QTest::newRow("other chunks around") << wavFile(riffChunk("LIST", "INFOxxxx") + wavFormatChunk({}) + data
                                                    + riffChunk("junk", "abcd"))
                                         << true;
    QTest::newRow("data before format") << wavFile(data + wavFormatChunk({})) << true;
    QTest::newRow("data cut off") << wavFile(wavFormatChunk({}) + riffChunk("data", samples, 1000)) << true;
    QTest::newRow("WAVE in place of RIFF") << QByteArray(wavFile(WavFormat{}, samples)).replace(0, 4, "WAVE") << true;
    QTest::newRow("sampler loops inside") << wavFile(wavFormatChunk({}) + samplerChunk(2, 2) + data) << true;

    QTest::newRow("no channels (44-byte header)") << fixtures::zeroChannelWav() << false;
    QTest::newRow("nine channels") << wavFile(WavFormat{.channels = 9, .blockAlign = 18}, samples) << false;
    QTest::newRow("sample rate 0") << wavFile(WavFormat{.rate = 0}, samples) << false;
    QTest::newRow("sample rate beyond sound cards") << wavFile(WavFormat{.rate = 4000000}, samples) << false;
    QTest::newRow("12 bits per sample") << wavFile(WavFormat{.bits = 12}, samples) << false;
    QTest::newRow("0 bits per sample") << wavFile(WavFormat{.blockAlign = 0, .bits = 0}, samples) << false;
    QTest::newRow("block alignment 0") << wavFile(WavFormat{.blockAlign = 0}, samples) << false;
    QTest::newRow("block alignment of two frames") << wavFile(WavFormat{.blockAlign = 4}, samples) << false;
    QTest::newRow("no data chunk") << wavFile(wavFormatChunk({})) << false;
    QTest::newRow("no format chunk") << wavFile(data) << false;
    QTest::newRow("format chunk too short") << wavFile(riffChunk("fmt ", wavFormatChunk({}).mid(8, 14)) + data) << false;
    QTest::newRow("format chunk past the end") << wavFile(riffChunk("fmt ", wavFormatChunk({}).mid(8), 40)) << false;
    QTest::newRow("empty chunk ends the file") << wavFile(wavFormatChunk({}) + riffChunk("pad ", {}) + data) << false;
    QTest::newRow("sampler loops past their chunk") << wavFile(wavFormatChunk({}) + samplerChunk(0x10000000, 0) + data)
                                                    << false;
    QTest::newRow("sampler chunk too short") << wavFile(wavFormatChunk({}) + riffChunk("smpl", QByteArray(20, '\0')) + data)
                                             << false;
    QTest::newRow("second format chunk bad") << wavFile(wavFormatChunk({}) + wavFormatChunk({.channels = 0}) + data)
                                             << false;
    // Found by the fuzzer: an INFO text without its closing NUL, which the
    // audio library read past the end of its chunk.
    const QByteArray title = QByteArray("INFOINAM\x04\0\0\0", 12);
    QTest::newRow("INFO text ending in its chunk") << wavFile(riffChunk("LIST", title + QByteArray("abc\0", 4))
                                                             + wavFormatChunk({}) + data)
                                                   << true;
    QTest::newRow("INFO text without its end") << wavFile(riffChunk("LIST", title + "abc\n") + wavFormatChunk({}) + data)
                                               << false;
    QTest::newRow("INFO length cut off") << wavFile(riffChunk("LIST", title.left(11)) + wavFormatChunk({}) + data)
                                         << false;
    QTest::newRow("list shorter than its name") << wavFile(riffChunk("LIST", "IN") + wavFormatChunk({}) + data)
                                                << false;
    QTest::newRow("list past the end") << wavFile(wavFormatChunk({}) + data + riffChunk("LIST", "INFO", 4000))
                                       << false;
    QTest::newRow("header only") << wavFile(QByteArray()) << false;
    QTest::newRow("empty file") << QByteArray() << false;

    QTest::newRow("AIFF mono 16-bit") << aiffFile(1, 16) << true;
    QTest::newRow("AIFF after an odd chunk") << aiffFile(2, 8, true, true) << true;
    QTest::newRow("AIFF no channels") << aiffFile(0, 16) << false;
    QTest::newRow("AIFF 12 bits") << aiffFile(1, 12) << false;
    QTest::newRow("AIFF no sound data") << aiffFile(1, 16, false) << false;
    // Found by the fuzzer: a rate of about 2^27 Hz made the library ask for
    // a buffer of a negative size.
    QTest::newRow("AIFF rate beyond sound cards")
        << aiffFile(1, 16, true, false, QByteArray("\x40\x1A\x04\0\0\0\0\0\0\0", 10)) << false;
    QTest::newRow("AIFF rate 0") << aiffFile(1, 16, true, false, QByteArray(10, '\0')) << false;
    QTest::newRow("AIFF negative rate") << aiffFile(1, 16, true, false, QByteArray("\xC0\x0D\xAC\x44\0\0\0\0\0\0", 10))
                                        << false;
}

void TestSound::soundHeaderChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const bool aiff = bytes.startsWith("FORM");
    QCOMPARE(aiff ? common::isWellFormedAiff(file) : common::isWellFormedWav(file), accepted);
    // Each check refuses the other kind.
    QVERIFY(!(aiff ? common::isWellFormedWav(file) : common::isWellFormedAiff(file)));
}

void TestSound::corruptFileFailsToOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // a part of the description
    // Headers the audio library would have trusted: it divided by zero on the
    // first, read past the end of its buffer on the third.
    QTest::newRow("WAV with no channels") << fixtures::zeroChannelWav() << "WAV";
    QTest::newRow("AIFF with no channels") << aiffFile(0, 16) << "AIFF";
    QTest::newRow("WAV sampler loops past their chunk")
        << fixtures::wavFile(fixtures::wavFormatChunk({}) + samplerChunk(0x10000000, 0)
                             + fixtures::riffChunk("data", QByteArray(8, '\x10')))
        << "WAV";
    QTest::newRow("damaged WAV") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24) << "WAV";
    QTest::newRow("text behind a sound name") << QByteArray("hello, not a sound") << "SDL";
    QTest::newRow("truncated MIDI") << fixtures::shortMidi().left(30) << "MIDI";
    QTest::newRow("MIDI header only") << fixtures::shortMidi().left(14) << "MIDI";
}

void TestSound::corruptFileFailsToOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString corrupt = m_dir.filePath(QStringLiteral("corrupt.WAV"));
    QVERIFY(fixtures::writeFile(corrupt, bytes));
    const common::PlayResult result = common::playSoundFile(corrupt);
    QCOMPARE(result.outcome, common::PlayResult::OpenFailed);
    QVERIFY2(result.errorText.contains(QStringLiteral("再生できません")), qPrintable(result.errorText));
    QVERIFY2(result.errorText.contains(reason), qPrintable(result.errorText));
    // The device was left unopened.
    QString text;
    QCOMPARE(int(common::sendSoundCommand(QStringLiteral("play mcifile notify"), text)), int(common::MciAliasNotOpen));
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
    QVERIFY2(out.startsWith(QString::number(common::MciNoDevice) + QLatin1Char(' ')), qPrintable(out));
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
