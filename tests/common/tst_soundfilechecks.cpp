// The checks a sound file's structure passes before the audio library
// reads it: which check a file gets, by its name and first bytes; WAV and
// AIFF headers, with the damaged ones the fuzzer found; and the chunks of
// MIDI files.

#include "common/soundfilechecks.h"
#include "soundfixtures.h"

#include <QBuffer>
#include <QtTest>

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need before a
// SoundFileKind can be a table column.
Q_DECLARE_METATYPE(common::SoundFileKind)

class TestSoundFileChecks : public QObject
{
    Q_OBJECT
private slots:
    // Each test slot is paired with its _data slot, which QtTest runs first to fill a table; the
    // test then runs once per row with that row's values.
    void soundFileKinds_data();
    void soundFileKinds();
    void soundHeaderChecks_data();
    void soundHeaderChecks();
    void midiChunkChecks_data();
    void midiChunkChecks();
};

void TestSoundFileChecks::soundFileKinds_data()
{
    using Kind = common::SoundFileKind;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head"); // the file's first four bytes
    QTest::addColumn<Kind>("kind");
    // A file that begins with the MIDI header is MIDI whatever its name says, as the next two rows
    // show with a WAV name and with no ending at all.
    QTest::newRow("tune") << "Tollimark1.mid" << QByteArray("MThd") << Kind::Midi;
    QTest::newRow("tune behind a WAV name") << "CLICK.WAV" << QByteArray("MThd") << Kind::Midi;
    QTest::newRow("tune without a name ending") << "tune" << QByteArray("MThd") << Kind::Midi;
    // The audio library takes these for MIDI by their names alone, and
    // played them without a word and without a sound.
    QTest::newRow("empty file named as a tune") << "Tollimark1.mid" << QByteArray() << Kind::Midi;
    // The MIDI name endings decide on their own, whatever the first bytes hold: text, a RIFF head,
    // capitals in the name, the longer ".midi" ending and ".Kar" all give MIDI.
    QTest::newRow("text named as a tune") << "Tollimark1.mid" << QByteArray("hell") << Kind::Midi;
    QTest::newRow("WAV named as a tune") << "Tollimark1.mid" << QByteArray("RIFF") << Kind::Midi;
    QTest::newRow("name in capitals") << "TOLLIMARK1.MID" << QByteArray("hell") << Kind::Midi;
    QTest::newRow("long name ending") << "tune.midi" << QByteArray() << Kind::Midi;
    QTest::newRow("karaoke name ending") << "song.Kar" << QByteArray("FORM") << Kind::Midi;
    // Only the ending of the last path part counts: a folder named like a tune leaves a RIFF file
    // a WAV.
    QTest::newRow("in a folder with a tune's name") << "/home/a.mid/CLICK.WAV" << QByteArray("RIFF") << Kind::Wav;

    // Without a MIDI name or head, the first four bytes decide: "RIFF" or "WAVE" give WAV and
    // "FORM" gives AIFF, even behind another kind's name.
    QTest::newRow("WAV") << "CLICK.WAV" << QByteArray("RIFF") << Kind::Wav;
    QTest::newRow("WAV with WAVE first") << "GS1.WAV" << QByteArray("WAVE") << Kind::Wav;
    QTest::newRow("WAV behind another name") << "click.snd" << QByteArray("RIFF") << Kind::Wav;
    QTest::newRow("AIFF behind a WAV name") << "CLICK.WAV" << QByteArray("FORM") << Kind::Aiff;
    // A WAV name alone makes nothing a WAV: unknown or missing first bytes give Other.
    QTest::newRow("text behind a WAV name") << "CLICK.WAV" << QByteArray("hell") << Kind::Other;
    QTest::newRow("empty WAV") << "CLICK.WAV" << QByteArray() << Kind::Other;
    // The trailing blank means the name no longer ends in ".mid", so the text falls to Other.
    QTest::newRow("name ending with a blank") << "Tollimark1.mid " << QByteArray("hell") << Kind::Other;
}

void TestSoundFileChecks::soundFileKinds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(common::SoundFileKind, kind);
    QCOMPARE(common::soundFileKind(name, head), kind);
}

void TestSoundFileChecks::soundHeaderChecks_data()
{
    using fixtures::aiffFile;
    using fixtures::riffChunk;
    using fixtures::samplerChunk;
    using fixtures::WavFormat;
    using fixtures::wavFile;
    using fixtures::wavFormatChunk;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // Eight sample bytes shared by the rows; the data chunk built from them is reused wherever a
    // row assembles its chunks by hand.
    const QByteArray samples(8, '\x10');
    const QByteArray data = riffChunk("data", samples);

    // WavFormat{} on its own is a valid mono 16-bit format; each row changes only the fields it
    // names.
    QTest::newRow("mono 16-bit") << wavFile(WavFormat{}, samples) << true;
    // Block alignment is channels times bytes per sample: 2 × 3 = 6 here, and 1 × 8 = 8 in the
    // next row, whose format tag 3 is the WAVE tag for floating point.
    QTest::newRow("stereo 24-bit") << wavFile(WavFormat{.channels = 2, .rate = 48000, .blockAlign = 6, .bits = 24}, samples)
                                   << true;
    QTest::newRow("float 64-bit") << wavFile(WavFormat{.format = 3, .blockAlign = 8, .bits = 64}, samples) << true;
    // Unknown chunks before and after the format and data chunks are stepped over.
    QTest::newRow("other chunks around") << wavFile(riffChunk("LIST", "INFOxxxx") + wavFormatChunk({}) + data
                                                    + riffChunk("junk", "abcd"))
                                         << true;
    QTest::newRow("data before format") << wavFile(data + wavFormatChunk({})) << true;
    // The third argument of riffChunk declares a size larger than the bytes given; a data chunk
    // that claims 1000 bytes but holds 8 still passes, unlike the format and LIST chunks further
    // down.
    QTest::newRow("data cut off") << wavFile(wavFormatChunk({}) + riffChunk("data", samples, 1000)) << true;
    QTest::newRow("WAVE in place of RIFF") << QByteArray(wavFile(WavFormat{}, samples)).replace(0, 4, "WAVE") << true;
    QTest::newRow("sampler loops inside") << wavFile(wavFormatChunk({}) + samplerChunk(2, 2) + data) << true;

    // The fixture is a whole 44-byte file whose channel count is zero.
    QTest::newRow("no channels (44-byte header)") << fixtures::zeroChannelWav() << false;
    // Nine channels fail although the alignment 18 = 9 × 2 is consistent, so the channel count has
    // an upper bound below nine.
    QTest::newRow("nine channels") << wavFile(WavFormat{.channels = 9, .blockAlign = 18}, samples) << false;
    QTest::newRow("sample rate 0") << wavFile(WavFormat{.rate = 0}, samples) << false;
    QTest::newRow("sample rate beyond sound cards") << wavFile(WavFormat{.rate = 4000000}, samples) << false;
    QTest::newRow("12 bits per sample") << wavFile(WavFormat{.bits = 12}, samples) << false;
    // Alignment must equal channels times bytes per sample: 0 and 4 (two mono 16-bit frames) both
    // fail, and zero bits fail even with a matching zero alignment.
    QTest::newRow("0 bits per sample") << wavFile(WavFormat{.blockAlign = 0, .bits = 0}, samples) << false;
    QTest::newRow("block alignment 0") << wavFile(WavFormat{.blockAlign = 0}, samples) << false;
    QTest::newRow("block alignment of two frames") << wavFile(WavFormat{.blockAlign = 4}, samples) << false;
    QTest::newRow("no data chunk") << wavFile(wavFormatChunk({})) << false;
    QTest::newRow("no format chunk") << wavFile(data) << false;
    // mid(8, 14) drops the 8-byte chunk header and keeps 14 bytes of the body, fewer than the 16
    // of a PCM format body.
    QTest::newRow("format chunk too short") << wavFile(riffChunk("fmt ", wavFormatChunk({}).mid(8, 14)) + data) << false;
    QTest::newRow("format chunk past the end") << wavFile(riffChunk("fmt ", wavFormatChunk({}).mid(8), 40)) << false;
    // A zero-length chunk before the data makes the file fail, although a data chunk follows it.
    QTest::newRow("empty chunk ends the file") << wavFile(wavFormatChunk({}) + riffChunk("pad ", {}) + data) << false;
    // The first samplerChunk argument is so large that what it announces cannot fit in the chunk;
    // the next row's 20 zero bytes are too short for a sampler chunk at all.
    QTest::newRow("sampler loops past their chunk") << wavFile(wavFormatChunk({}) + samplerChunk(0x10000000, 0) + data)
                                                    << false;
    QTest::newRow("sampler chunk too short") << wavFile(wavFormatChunk({}) + riffChunk("smpl", QByteArray(20, '\0')) + data)
                                             << false;
    // Every format chunk is checked, not only the first: a later one with zero channels fails the
    // file.
    QTest::newRow("second format chunk bad") << wavFile(wavFormatChunk({}) + wavFormatChunk({.channels = 0}) + data)
                                             << false;
    // Found by the fuzzer: an INFO text without its closing NUL, which the
    // audio library read past the end of its chunk.
    const QByteArray title = QByteArray("INFOINAM\x04\0\0\0", 12);
    // The INAM text declares 4 bytes; "abc" and its NUL fill them exactly and pass, while "abc\n"
    // in the next row has no NUL inside the declared length and fails.
    QTest::newRow("INFO text ending in its chunk") << wavFile(riffChunk("LIST", title + QByteArray("abc\0", 4))
                                                             + wavFormatChunk({}) + data)
                                                   << true;
    QTest::newRow("INFO text without its end") << wavFile(riffChunk("LIST", title + "abc\n") + wavFormatChunk({}) + data)
                                               << false;
    // left(11) cuts the INAM length field to three of its four bytes.
    QTest::newRow("INFO length cut off") << wavFile(riffChunk("LIST", title.left(11)) + wavFormatChunk({}) + data)
                                         << false;
    // A LIST body of two bytes cannot hold its four-byte list type.
    QTest::newRow("list shorter than its name") << wavFile(riffChunk("LIST", "IN") + wavFormatChunk({}) + data)
                                                << false;
    QTest::newRow("list past the end") << wavFile(wavFormatChunk({}) + data + riffChunk("LIST", "INFO", 4000))
                                       << false;
    // wavFile around nothing gives only the RIFF header, which fails just as an empty file does.
    QTest::newRow("header only") << wavFile(QByteArray()) << false;
    QTest::newRow("empty file") << QByteArray() << false;

    // aiffFile takes channels and bits, then whether sound data is present, whether an odd chunk
    // comes first, and the ten-byte rate field.
    QTest::newRow("AIFF mono 16-bit") << aiffFile(1, 16) << true;
    QTest::newRow("AIFF after an odd chunk") << aiffFile(2, 8, true, true) << true;
    QTest::newRow("AIFF no channels") << aiffFile(0, 16) << false;
    QTest::newRow("AIFF 12 bits") << aiffFile(1, 12) << false;
    QTest::newRow("AIFF no sound data") << aiffFile(1, 16, false) << false;
    // Found by the fuzzer: a rate of about 2^27 Hz made the library ask for
    // a buffer of a negative size.
    QTest::newRow("AIFF rate beyond sound cards")
        << aiffFile(1, 16, true, false, QByteArray("\x40\x1A\x04\0\0\0\0\0\0\0", 10)) << false;
    // A rate of all zero bytes fails, as does the negative rate in the next row.
    QTest::newRow("AIFF rate 0") << aiffFile(1, 16, true, false, QByteArray(10, '\0')) << false;
    QTest::newRow("AIFF negative rate") << aiffFile(1, 16, true, false, QByteArray("\xC0\x0D\xAC\x44\0\0\0\0\0\0", 10))
                                        << false;
}

void TestSoundFileChecks::soundHeaderChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    // The buffer reads the test's own byte array, so the checks read the bytes as they would read
    // a file.
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "FORM" at the start picks the AIFF check; every other row, the empty one included, goes to
    // the WAV check.
    const bool aiff = bytes.startsWith("FORM");
    QCOMPARE(aiff ? common::isWellFormedAiff(file) : common::isWellFormedWav(file), accepted);
    // Each check refuses the other kind.
    QVERIFY(!(aiff ? common::isWellFormedWav(file) : common::isWellFormedAiff(file)));
}

void TestSoundFileChecks::midiChunkChecks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    // shortMidi is a complete one-track file; each copy below changes one byte of it.
    const QByteArray tune = fixtures::shortMidi();
    QByteArray twoTracksCounted = tune;
    // In the standard MIDI layout byte 11 is the low byte of the header's track count: 2 here,
    // while only one track follows.
    twoTracksCounted[11] = 2;
    QByteArray shortHeader = tune;
    // Byte 7 is the low byte of the header chunk's length, which is 6 in a standard file; here it
    // is 5.
    shortHeader[7] = 5;
    QByteArray trackTooLong = tune;
    // Byte 21 is the low byte of the first track's length field, which starts at byte 18 after the
    // 14-byte header and "MTrk"; adding one claims a byte more than the file holds.
    trackTooLong[21] = char(trackTooLong[21] + 1);

    QTest::newRow("one track") << tune << true;
    // An unknown chunk after the track, declaring two bytes and holding "ab", is allowed.
    QTest::newRow("another chunk after the track") << tune + QByteArray("XFIH\0\0\0\x02" "ab", 10) << true;
    // 30 bytes cut the track short, and in the next row 14 bytes leave the header chunk with no
    // track after it.
    QTest::newRow("track cut off") << tune.left(30) << false;
    QTest::newRow("header only") << tune.left(14) << false;
    QTest::newRow("fewer tracks than counted") << twoTracksCounted << false;
    QTest::newRow("header chunk too short") << shortHeader << false;
    QTest::newRow("track longer than the file") << trackTooLong << false;
    QTest::newRow("not a MIDI file") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24) << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("a text") << QByteArray("Tollimark1.mid のかわりに置いた文章です。\n") << false;
    QTest::newRow("a WAV") << fixtures::sineWav(0.01) << false;
}

void TestSoundFileChecks::midiChunkChecks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    // The MIDI check takes the bytes themselves, not a device as the WAV and AIFF checks do.
    QCOMPARE(common::isWellFormedMidi(bytes), accepted);
}

// Runs the tests with a core application only, since nothing here draws.
QTEST_GUILESS_MAIN(TestSoundFileChecks)

#include "tst_soundfilechecks.moc"
