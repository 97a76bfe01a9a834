// MIDI tunes: the soundfont they are played with, the instruments a tune
// selects, the soundfont cut down to them, and what the tune sounds like, heard through SDL's disk audio
// driver next to the audio library's own MIDI player.

#include "common/miditune.h"
#include "common/sdlmixer.h"
#include "common/sound.h"
#include "common/soundfont.h"
#include "common/soundfontsubset.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

const QString kSoundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
const QString kTune = QStringLiteral(TEST_SOURCE_DIR "/../data/サウンド/Tollimark1.mid");

// A format-1 Standard MIDI File of the given tracks (their events in hex).
QByteArray midiFile(const QStringList &tracks)
{
    QByteArray midi("MThd\0\0\0\x06\0\x01", 10);
    char word[4];
    qToBigEndian(quint16(tracks.size()), word);
    midi.append(word, 2);
    qToBigEndian(quint16(480), word);
    midi.append(word, 2);
    for (const QString &events : tracks) {
        const QByteArray track = QByteArray::fromHex(events.toLatin1()) + QByteArray::fromHex("00ff2f00");
        midi.append("MTrk");
        qToBigEndian(quint32(track.size()), word);
        midi.append(word, 4).append(track);
    }
    return midi;
}

// Where a SoundFont 2 file's preset data begin.
qsizetype presetsAt(const QByteArray &soundFont)
{
    for (qsizetype at = 12; at + 12 <= soundFont.size();) {
        const quint32 length = qFromLittleEndian<quint32>(soundFont.constData() + at + 4);
        if (soundFont.mid(at, 4) == "LIST" && soundFont.mid(at + 8, 4) == "pdta")
            return at;
        at += 8 + qsizetype(length) + (length & 1);
    }
    return -1;
}

// The program numbers of a SoundFont 2 file's presets, one per preset.
QList<int> presetPrograms(const QByteArray &presetData)
{
    const qsizetype at = presetData.indexOf("phdr");
    if (at < 0)
        return {};
    const quint32 length = qFromLittleEndian<quint32>(presetData.constData() + at + 4);
    QList<int> programs;
    for (quint32 p = 0; p + 38 < length; p += 38) // the last record ends the list
        programs.append(qFromLittleEndian<quint16>(presetData.constData() + at + 8 + p + 20));
    return programs;
}

bool copyWith(const QString &from, const QString &to, qint64 keep, const QByteArray &append)
{
    QFile in(from);
    QFile out(to);
    return in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)
        && out.write(in.read(keep < 0 ? in.size() : keep)) >= 0 && out.write(append) == append.size();
}

} // namespace

class TestMidi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void soundFontFound_data();
    void soundFontFound();
    void programChanges_data();
    void programChanges();
    void soundFontSubset();
    void unusableSoundFontGivesNoSubset_data();
    void unusableSoundFontGivesNoSubset();
    void tuneSoundsAsTheAudioLibraryPlaysIt();

private:
    // The audio written from `offset` on, from its first sound, `bytes` long.
    QByteArray heardFrom(qint64 offset, qsizetype bytes) const;

    QTemporaryDir m_dir;
    QString m_raw;
    bool m_soundFontsNamed = false; // SDL_SOUNDFONTS as the test found it
    QByteArray m_soundFontsNamedAs;
};

void TestMidi::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_raw = m_dir.filePath(QStringLiteral("out.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", m_raw.toLocal8Bit());
    m_soundFontsNamed = qEnvironmentVariableIsSet("SDL_SOUNDFONTS");
    m_soundFontsNamedAs = qgetenv("SDL_SOUNDFONTS");
}

void TestMidi::cleanup()
{
    if (m_soundFontsNamed)
        qputenv("SDL_SOUNDFONTS", m_soundFontsNamedAs);
    else
        qunsetenv("SDL_SOUNDFONTS");
}

void TestMidi::soundFontFound_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QByteArray>("namedAs"); // SDL_SOUNDFONTS
    QTest::addColumn<QString>("expected");   // empty: the installed soundfont
    QTest::newRow("one named") << true << QByteArray("/fonts/own.sf2") << "/fonts/own.sf2";
    QTest::newRow("a list named") << true << QByteArray("/fonts/a.sf2:/fonts/b.sf2") << "/fonts/a.sf2:/fonts/b.sf2";
    QTest::newRow("none named") << false << QByteArray() << "";
    QTest::newRow("named empty") << true << QByteArray() << "";
}

void TestMidi::soundFontFound()
{
    QFETCH(bool, named);
    QFETCH(QByteArray, namedAs);
    QFETCH(QString, expected);
    if (expected.isEmpty() && !QFileInfo::exists(kSoundFont))
        QSKIP("the General MIDI soundfont is not installed");
    if (named)
        qputenv("SDL_SOUNDFONTS", namedAs);
    else
        qunsetenv("SDL_SOUNDFONTS");
    QCOMPARE(common::generalMidiSoundFont(), expected.isEmpty() ? kSoundFont : expected);
}

void TestMidi::programChanges_data()
{
    using C = common::MidiProgramChange;
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<int>("cut"); // bytes cut off the file's end
    QTest::addColumn<QList<C>>("expected");
    QTest::newRow("one program") << QStringList{"00c049"} << 0 << QList<C>{{0, -1, -1, 73}};
    QTest::newRow("bank chosen before") << QStringList{"00b00008 00b02003 00c005 00b10001 00c106"} << 0
                                        << QList<C>{{0, 8, 3, 5}, {1, 1, -1, 6}};
    QTest::newRow("running status") << QStringList{"00c005 1006 00903c40 103e40"} << 0
                                    << QList<C>{{0, -1, -1, 5}, {0, -1, -1, 6}};
    QTest::newRow("meta and system exclusive between")
        << QStringList{"00ff0103616263 00f0057e7f0901f7 00c907"} << 0 << QList<C>{{9, -1, -1, 7}};
    QTest::newRow("tracks in turn") << QStringList{"00c010", "00c220 00c221"} << 0
                                    << QList<C>{{0, -1, -1, 16}, {2, -1, -1, 32}, {2, -1, -1, 33}};
    // The track's length still counts its end, which is cut off.
    QTest::newRow("cut off mid-event") << QStringList{"00c005 00c0"} << 4 << QList<C>{{0, -1, -1, 5}};
    QTest::newRow("no status to run on") << QStringList{"0005 00c006"} << 0 << QList<C>{};
    QTest::newRow("endless length") << QStringList{"00ffffffffff 00c006"} << 0 << QList<C>{};
}

void TestMidi::programChanges()
{
    QFETCH(QStringList, tracks);
    QFETCH(int, cut);
    QFETCH(QList<common::MidiProgramChange>, expected);
    QCOMPARE(common::midiProgramChanges(midiFile(tracks).chopped(cut)), expected);
}

void TestMidi::soundFontSubset()
{
    if (!QFileInfo::exists(kSoundFont))
        QSKIP("the General MIDI soundfont is not installed");
    QFile whole(kSoundFont);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray installed = whole.readAll();
    const qsizetype presets = presetsAt(installed);
    QVERIFY(presets > 0);

    const std::optional<common::SoundFontSubset> subset = common::soundFontSubset(kSoundFont, {0, 32, 73});
    QVERIFY(subset);
    // Every preset of those programs, in every bank, and no other.
    QList<int> expected;
    for (int program : presetPrograms(installed.mid(presets))) {
        if (program == 0 || program == 32 || program == 73)
            expected.append(program);
    }
    QVERIFY(expected.size() > 3); // the drum kits are program 0 too
    QCOMPARE(presetPrograms(subset->presets), expected);
    // Samples and everything before them as installed; a RIFF header that
    // counts the smaller file.
    QCOMPARE(subset->keptEnd, presets);
    QVERIFY(subset->presets.size() < (installed.size() - presets) / 4);
    QCOMPARE(subset->head.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint32>(subset->head.constData() + 4), quint32(subset->size() - 8));
    QCOMPARE(subset->head.mid(8), QByteArray("sfbk"));
}

void TestMidi::unusableSoundFontGivesNoSubset_data()
{
    QTest::addColumn<qint64>("keep"); // bytes of the installed soundfont, -1 for all
    QTest::addColumn<QByteArray>("append");
    QTest::newRow("not a soundfont") << qint64(0) << QByteArray("a text, not a soundfont");
    QTest::newRow("preset data cut short") << qint64(5900000) << QByteArray();
    QTest::newRow("something after the presets") << qint64(-1) << QByteArray("junk\x04\0\0\0abcd", 12);
    QTest::newRow("no program present") << qint64(-1) << QByteArray();
}

void TestMidi::unusableSoundFontGivesNoSubset()
{
    QFETCH(qint64, keep);
    QFETCH(QByteArray, append);
    if (!QFileInfo::exists(kSoundFont))
        QSKIP("the General MIDI soundfont is not installed");
    const QString copy = m_dir.filePath(QStringLiteral("copy.sf2"));
    QVERIFY(copyWith(kSoundFont, copy, keep, append));
    const QSet<int> programs = QByteArray(QTest::currentDataTag()) == "no program present" ? QSet<int>{200}
                                                                                            : QSet<int>{0};
    QVERIFY(!common::soundFontSubset(copy, programs));
}

QByteArray TestMidi::heardFrom(qint64 offset, qsizetype bytes) const
{
    QFile file(m_raw);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    const QByteArray audio = file.readAll();
    qsizetype first = 0;
    while (first < audio.size() && audio[first] == 0)
        ++first;
    first &= ~qsizetype(3); // a whole stereo frame
    return audio.size() - first >= bytes ? audio.mid(first, bytes) : QByteArray();
}

void TestMidi::tuneSoundsAsTheAudioLibraryPlaysIt()
{
    if (!QFileInfo::exists(kSoundFont))
        QSKIP("the General MIDI soundfont is not installed");
    constexpr qsizetype kCompared = 44100 * 4 * 3 / 2; // one and a half seconds

    // The launcher's tune through the suite's sound layer...
    const qint64 ours = QFileInfo(m_raw).size();
    QCOMPARE(common::playSoundFile(kTune).outcome, common::PlayResult::Played);
    QTRY_VERIFY_WITH_TIMEOUT(!heardFrom(ours, kCompared).isEmpty(), 30000);
    QVERIFY(common::soundIsPlaying(QString::fromLatin1(common::kSoundAlias)));
    common::stopSound();

    // ...and through the audio library's own MIDI player, with the whole
    // soundfont loaded.
    const common::sdl::Api *sdl = common::sdl::api();
    QVERIFY(sdl);
    Mix_Music *music = sdl->Mix_LoadMUS(QFile::encodeName(kTune).constData());
    QVERIFY(music);
    QCOMPARE(sdl->Mix_GetMusicType(music), MUS_MID);
    const qint64 theirs = QFileInfo(m_raw).size();
    QCOMPARE(sdl->Mix_PlayMusic(music, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!heardFrom(theirs, kCompared).isEmpty(), 30000);
    sdl->Mix_HaltMusic();
    sdl->Mix_FreeMusic(music);

    const QByteArray heard = heardFrom(ours, kCompared);
    const QByteArray reference = heardFrom(theirs, kCompared);
    QVERIFY(heard.count('\0') < heard.size() / 2); // the tune, not silence
    qsizetype same = 0;
    while (same < heard.size() && heard[same] == reference[same])
        ++same;
    QCOMPARE(same, heard.size()); // the first byte that differs, if any
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestMidi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_midi.moc"
