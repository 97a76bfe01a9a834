// Paths, the file-existence test and the reading of the suite's text files
// from real byte fixtures in both encodings and all three line ends.

#include "common/appfolder.h"
#include "common/textfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

// Checks the common helpers for application folders, file checks and text files against fixed byte
// fixtures. Each `_data` slot fills a table whose rows QtTest feeds one at a time to the slot of
// the same name, which reads them back with QFETCH. Fixtures that must exist on disk are written
// into a fresh QTemporaryDir inside the test, so no test depends on another. The text fixtures
// cover strict UTF-8, the Windows-Japanese code page (Windows-31J) and UTF-16 behind a byte-order
// mark, each with CR LF, CR and LF line ends.
class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void appFolderFrom_data();
    void appFolderFrom();
    void fe();
    void detectEncoding_data();
    void detectEncoding();
    void decode_data();
    void decode();
    void breakLongLines_data();
    void breakLongLines();
    void readTextLines_data();
    void readTextLines();
    void readMissingFile();
    void encodeRoundTrip();
};

void TestFiles::appFolderFrom_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("musicPath");
    // The root folder yields an empty string, so appending "/サウンド/Tollimark1.mid" gives
    // "/サウンド/Tollimark1.mid" and not a path starting with "//".
    QTest::newRow("root") << "/" << "" << "/サウンド/Tollimark1.mid";
    QTest::newRow("folder") << "/opt/suite" << "/opt/suite" << "/opt/suite/サウンド/Tollimark1.mid";
    // "/opt/suite/" loses its final separator and becomes "/opt/suite", the same as the row
    // before.
    QTest::newRow("trailing separator") << "/opt/suite/" << "/opt/suite" << "/opt/suite/サウンド/Tollimark1.mid";
    QTest::newRow("japanese with blank") << "/home/ユーザー/my suite" << "/home/ユーザー/my suite"
                                         << "/home/ユーザー/my suite/サウンド/Tollimark1.mid";
}

void TestFiles::appFolderFrom()
{
    QFETCH(QString, dir);
    QFETCH(QString, folder);
    QFETCH(QString, musicPath);
    QCOMPARE(common::appFolderFrom(dir), folder);
    // Joining checks that every result takes a suffix that starts with "/" without doubling the
    // separator.
    QCOMPARE(common::appFolderFrom(dir) + QStringLiteral("/サウンド/Tollimark1.mid"), musicPath);
}

void TestFiles::fe()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("CLICK.WAV"));
    const QString hidden = dir.filePath(QStringLiteral(".hidden.WAV"));
    const QString empty = dir.filePath(QStringLiteral("empty.txt"));
    // All three files are created, but the empty one gets no bytes, so a file of size zero is
    // tested as well.
    for (const QString &path : {file, hidden, empty}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (path != empty)
            f.write("RIFF");
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    QVERIFY(common::isOrdinaryFile(file));
    QVERIFY(common::isOrdinaryFile(empty));
    // The dot-led name counts as not ordinary even though it holds the same four bytes as
    // CLICK.WAV.
    QVERIFY(!common::isOrdinaryFile(hidden));
    QVERIFY(!common::isOrdinaryFile(dir.filePath(QStringLiteral("folder"))));
    QVERIFY(!common::isOrdinaryFile(dir.filePath(QStringLiteral("missing.WAV"))));
    // An empty path must give false and not fail.
    QVERIFY(!common::isOrdinaryFile(QString()));
}

void TestFiles::detectEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    // Strict UTF-8 only, at the edges of each sequence length.
    QTest::newRow("ascii") << QByteArray("abc\r\n") << true;
    QTest::newRow("U+0080") << QByteArray("\xc2\x80") << true;
    QTest::newRow("U+0800") << QByteArray("\xe0\xa0\x80") << true;
    // These rows sit on each side of the surrogate range, so a decoder that only tests lengths and
    // continuation bytes would not tell them apart from the rejected surrogate row.
    QTest::newRow("U+D7FF below the surrogates") << QByteArray("\xed\x9f\xbf") << true;
    QTest::newRow("U+E000 above the surrogates") << QByteArray("\xee\x80\x80") << true;
    QTest::newRow("U+10000") << QByteArray("\xf0\x90\x80\x80") << true;
    QTest::newRow("U+10FFFF") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("overlong two bytes") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x9f\xb1") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    // A sequence that the end of the data cuts short counts as invalid, as does one broken by an
    // ASCII byte in the next row.
    QTest::newRow("truncated at the end") << QByteArray("a\xe3\x81") << false;
    QTest::newRow("missing continuation") << QByteArray("\xe3\x81" "a") << false;
}

void TestFiles::detectEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    QCOMPARE(common::detectEncoding(bytes) == common::TextEncoding::Utf8, utf8);
    // The same verdict as Qt's strict decoder. (Its result must be taken:
    // decode() alone converts nothing, so it never reports an error.)
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = strict.decode(bytes);
    // The helper's answer and Qt's strict decoder must match on every row, so the two can be
    // swapped without changing a verdict.
    QCOMPARE(!strict.hasError(), utf8);
}

void TestFiles::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // 日本語 in the Windows-Japanese code page and in UTF-8.
    QTest::newRow("cp932") << QByteArray("\x93\xfa\x96\x7b\x8c\xea") << QStringLiteral("日本語");
    QTest::newRow("utf8") << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e") << QStringLiteral("日本語");
    QTest::newRow("utf8 with BOM") << QByteArray("\xef\xbb\xbf\xe6\x97\xa5") << QStringLiteral("日");
    // Characters that exist only in the Windows variant: circled one (NEC
    // row 13), the IBM extension 髙, and the wave dash mapped as Windows does.
    QTest::newRow("cp932 NEC") << QByteArray("\x87\x40") << QStringLiteral("①");
    QTest::newRow("cp932 IBM") << QByteArray("\xfb\xfc") << QStringLiteral("髙");
    QTest::newRow("cp932 wave dash") << QByteArray("\x81\x60") << QStringLiteral("～");
    QTest::newRow("half-width katakana") << QByteArray("\xb6\xc5") << QStringLiteral("ｶﾅ");
    QTest::newRow("ascii") << QByteArray("Quendrilo-100") << QStringLiteral("Quendrilo-100");
    // One bad byte becomes exactly one U+FFFD, and the A and Z around it are kept.
    QTest::newRow("invalid lead byte") << QByteArray("A\xa0Z") << QStringLiteral("A\uFFFDZ");
    // A lead byte with no second byte left becomes a single U+FFFD.
    QTest::newRow("truncated pair") << QByteArray("A\x93") << QStringLiteral("A\uFFFD");
    // Windows-Japanese bytes that look like UTF-8 to a lax test: an overlong
    // form ("abc 燹ｱ def") and an encoded surrogate.
    QTest::newRow("cp932 like overlong UTF-8") << QByteArray("abc \xe0\x9f\xb1 def\r\n")
                                               << QStringLiteral("abc 燹ｱ def\r\n");
    // Together with the rows before and after, this shows that only a strict UTF-8 check may pick
    // UTF-8; bytes it rejects are read as the Windows code page.
    QTest::newRow("cp932 like a surrogate") << QByteArray("\xed\xa0\xb1") << QStringLiteral("恝ｱ");
    QTest::newRow("cp932 like overlong two bytes") << QByteArray("\xc0\xaf") << QStringLiteral("ﾀｯ");
    // Only the first byte-order mark is dropped.
    QTest::newRow("utf8 with two BOMs") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\xe6\x97\xa5")
                                        << QStringLiteral("\uFEFF日");
    // An editor's "Unicode": UTF-16 behind its byte-order mark, either way
    // round; what it cannot hold whole becomes U+FFFD.
    QTest::newRow("utf16 LE") << QByteArray("\xff\xfe\xe5\x65\x2c\x67\x9e\x8a\r\x00\n\x00", 12)
                              << QStringLiteral("日本語\r\n");
    QTest::newRow("utf16 BE") << QByteArray("\xfe\xff\x65\xe5\x67\x2c\x8a\x9e", 8) << QStringLiteral("日本語");
    // The unpaired last byte becomes U+FFFD after the whole "A".
    QTest::newRow("utf16 LE, odd last byte") << QByteArray("\xff\xfe\x41\x00\x42", 5)
                                             << QStringLiteral("A\uFFFD");
    QTest::newRow("utf16 LE, lone surrogate") << QByteArray("\xff\xfe\x00\xd8\x41\x00", 6)
                                              << QStringLiteral("\uFFFDA");
    // Only the first mark is removed; the second stays in the text as U+FEFF.
    QTest::newRow("utf16 LE, two BOMs") << QByteArray("\xff\xfe\xff\xfe\x41\x00", 6)
                                        << QStringLiteral("\uFEFFA");
    // The length is passed explicitly because the literal's embedded NUL would otherwise end the
    // string after "A".
    QTest::newRow("utf16 LE, NUL kept") << QByteArray("\xff\xfe\x41\x00\x00\x00\x42\x00", 8)
                                        << QString::fromUtf16(u"A\0B", 3);
}

void TestFiles::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(common::decodeText(bytes), text);
}

void TestFiles::breakLongLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("lengths"); // of the lines given to a box
    const QString a(1000, u'a');
    const QString smile = QStringLiteral("\U0001F600");
    QTest::newRow("short lines as they are") << (a + QStringLiteral("\r\n") + a) << QList<int>{1000, 1000};
    QTest::newRow("exactly the longest") << QString(1024, u'x') << QList<int>{1024};
    // 2500 units break into pieces of at most 1024: 1024 + 1024 + 452.
    QTest::newRow("one long line in pieces") << QString(2500, u'x') << QList<int>{1024, 1024, 452};
    // The count restarts at each existing line end: 1500 gives 1024 + 476, and 1030 gives 1024 +
    // 6.
    QTest::newRow("every line counts alone") << (QString(1500, u'x') + u'\n' + QString(1030, u'y'))
                                             << QList<int>{1024, 476, 1024, 6};
    // The pair of surrogates of one character stays together.
    QTest::newRow("surrogate pair at the edge") << (QString(1023, u'x') + smile + u'z') << QList<int>{1025, 1};
}

void TestFiles::breakLongLines()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lengths);
    const QString shown = common::breakLongLines(text);
    QList<int> got;
    // The alternation tries "\r\n" first, so a CR LF counts as one break and does not produce an
    // extra empty line.
    for (const QString &line : shown.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        got.append(int(line.size()));
    QCOMPARE(got, lengths);
    // Only line breaks were added.
    QCOMPARE(QString(shown).remove(u'\n').remove(u'\r'), QString(text).remove(u'\n').remove(u'\r'));
}

void TestFiles::readTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QByteArray a("\x82\xa0"); // あ
    const QByteArray i("\x82\xa2"); // い
    QTest::newRow("cp932 CR LF") << (a + "\r\n" + i + "\r\n") << QStringList{"あ", "い"};
    QTest::newRow("cp932 CR") << (a + "\r" + i + "\r") << QStringList{"あ", "い"};
    QTest::newRow("cp932 LF") << (a + "\n" + i + "\n") << QStringList{"あ", "い"};
    // The last line is returned even without a line end after it.
    QTest::newRow("no final line end") << (a + "\r\n" + i) << QStringList{"あ", "い"};
    // Each extra CR LF gives an empty line, so three line ends between the two characters give two
    // empty lines.
    QTest::newRow("empty lines kept") << (a + "\r\n\r\n\r\n" + i) << QStringList{"あ", "", "", "い"};
    QTest::newRow("mixed endings") << (a + "\r" + i + "\n" + a + "\r\n") << QStringList{"あ", "い", "あ"};
    QTest::newRow("utf8 LF") << QByteArray("\xe3\x81\x82\n\xe3\x81\x84\n") << QStringList{"あ", "い"};
    QTest::newRow("utf16 LE CR LF") << QByteArray("\xff\xfe\x42\x30\r\x00\n\x00\x44\x30\r\x00\n\x00", 14)
                                    << QStringList{"あ", "い"};
    QTest::newRow("utf16 BE LF") << QByteArray("\xfe\xff\x30\x42\x00\n\x30\x44", 8) << QStringList{"あ", "い"};
    // An empty file still gives a value, an empty list, and not the nullopt that a missing file
    // gives.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestFiles::readTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    // The Japanese file name checks that the path reaches the file system correctly, whatever the
    // content's encoding.
    const QString path = dir.filePath(QStringLiteral("説明について.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<QStringList> read = common::readTextLines(path);
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
}

void TestFiles::readMissingFile()
{
    QTemporaryDir dir;
    // A missing file and a missing folder both give no value at all, not an empty list.
    QVERIFY(!common::readTextLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
    QVERIFY(!common::readTextLines(dir.path() + QStringLiteral("/no/such/folder/x.txt")).has_value());
}

void TestFiles::encodeRoundTrip()
{
    const QString text = QStringLiteral("聖書クイズ①～ｶﾅ ABC");
    const QByteArray bytes = common::encodeWindows31J(text);
    // The first character must become the two bytes given here, which shows the text really was
    // encoded in the Windows code page.
    QCOMPARE(bytes.left(2), QByteArray("\x90\xb9"));
    // The text mixes a NEC circled digit, the wave dash and half-width kana, so decoding must undo
    // every mapping the encoder used.
    QCOMPARE(common::decodeText(bytes), text);
    // Characters the code page cannot hold become one "?" each.
    QCOMPARE(common::encodeWindows31J(QStringLiteral("a😀b")), QByteArray("a?b"));
}

// The test runs without a GUI application, so it needs no display.
QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
