// The quiz's rules without a window: the file paths, the version, the key
// file and question file readers, the score, the greeting and the access
// codes of the hidden pictures.

#include "quizfixture.h"

#include "quiz/about.h"
#include "quiz/greeting.h"
#include "quiz/hiddencode.h"
#include "quiz/questionfiles.h"
#include "quiz/round.h"

#include <QTest>

#include <utility>

using namespace quendrilo;
using namespace quiztest;

using Error = KeyFileResult::Error;

// Qt Test runs each private slot as a test; a slot named with _data fills rows, and the slot
// without the suffix runs once per row, reading that row's columns with QFETCH.
class TestQuizRules final : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void version();

    void answerKeys_data();
    void answerKeys();
    void answerKeysMissingFile();

    void questionLines_data();
    void questionLines();
    void questionFileSizeLimit();
    void questionFileMissing();

    void percentage_data();
    void percentage();

    void greeting_data();
    void greeting();

    void codeEntry_data();
    void codeEntry();

private:
    // A temporary folder that lives as long as the test object and is removed with it; each row
    // writes its file under the same name, so a row's file replaces the previous row's file.
    QTemporaryDir m_dir;
};

void TestQuizRules::paths()
{
    // A program in the root folder: one separator, not two.
    QCOMPARE(questionFilePath(QString(), 100), QStringLiteral("/Quendriloその２/Quendrilo-100.txt"));
    // The base folder gets the data folder and the fixed key-file name appended.
    QCOMPARE(keyFilePath(QStringLiteral("/opt/q")), QStringLiteral("/opt/q/Quendriloその２/Quendrilo-xxx.txt"));
    QCOMPARE(explanationFilePath(QStringLiteral("/opt/q")),
             QStringLiteral("/opt/q/Quendriloその２/Quendriloについて.txt"));
    QCOMPARE(soundPath(QStringLiteral("/opt/q"), QStringLiteral("PINPON.WAV")),
             QStringLiteral("/opt/q/サウンド/PINPON.WAV"));
    // The same names in whichever question folder the quiz reads.
    QCOMPARE(keyFileIn(QStringLiteral("/home/t/.local/share/fennowick/Quendriloその２")),
             QStringLiteral("/home/t/.local/share/fennowick/Quendriloその２/Quendrilo-xxx.txt"));
    // Unlike questionFilePath, the folder given is already the question folder, so only the file
    // name Quendrilo-<number>.txt is appended.
    QCOMPARE(questionFileIn(QStringLiteral("/q"), 300), QStringLiteral("/q/Quendrilo-300.txt"));
    QCOMPARE(explanationFileIn(QStringLiteral("/q")), QStringLiteral("/q/Quendriloについて.txt"));
}

void TestQuizRules::version()
{
    // The build's version 3.0.7 reaches the program as these.
    QCOMPARE(versionText(), QStringLiteral("3.0.7"));
    // The number is the version's three digits read as one decimal number, so 3.0.7 gives 307, the
    // value the greeting tests compare stored versions against.
    QCOMPARE(versionNumber(), 307);
}

void TestQuizRules::answerKeys_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<int>>("ends");
    // level and questionNo are compared only when the row's error is MissingKey; other rows pass 0
    // and it is ignored.
    QTest::addColumn<int>("level");      // with MissingKey
    QTest::addColumn<int>("questionNo"); // with MissingKey

    // End numbers are written as the first question number plus the fixture's key count, so they
    // match the key lines the fixture supplies.
    const QList<int> fixtureEnds{101 + kCount1, 201 + kCount2, 301 + kCount3};
    // Three three-digit end numbers side by side: 109, 207 and 306, one for each level, read in
    // order.
    const QString endLine = QStringLiteral("109207306");
    const int ok = int(Error::None);
    const int folder = int(Error::FolderMessage);
    const int missing = int(Error::MissingKey);

    // Good files, however they are stored.
    QTest::newRow("windows text, CR LF") << windowsText({endLine, kKeys1, kKeys2, kKeys3}) << ok << fixtureEnds << 0 << 0;
    // The same content as the CR LF row must parse the same way with LF endings, so the line
    // splitting cannot depend on the Windows line end.
    QTest::newRow("UTF-8, LF") << (endLine + "\n" + kKeys1 + "\n" + kKeys2 + "\n" + kKeys3 + "\n").toUtf8() << ok
                               << fixtureEnds << 0 << 0;
    // A leading UTF-8 byte-order mark must not become part of the end line, or its first number
    // would not read as digits.
    QTest::newRow("UTF-8 with BOM, no final line end")
        << ("\xEF\xBB\xBF" + (endLine + "\n" + kKeys1 + "\n" + kKeys2 + "\n" + kKeys3).toUtf8()) << ok << fixtureEnds
        << 0 << 0;
    // Lone CRs also end lines: four lines come out.
    QTest::newRow("CR only") << (endLine + "\r" + kKeys1 + "\r" + kKeys2 + "\r" + kKeys3).toUtf8() << ok << fixtureEnds
                             << 0 << 0;
    // Only the end line and the three key lines are read; anything after them is ignored.
    QTest::newRow("extra lines ignored")
        << windowsText({endLine, kKeys1, kKeys2, kKeys3, QStringLiteral("xxxx"), QStringLiteral("メモ")}) << ok
        << fixtureEnds << 0 << 0;
    // Each key line needs only as many characters as its level has questions; characters past
    // that, even non-digits, are not checked.
    QTest::newRow("key lines longer than needed")
        << windowsText({endLine, kKeys1 + "99", kKeys2 + "ab", kKeys3 + " "}) << ok << fixtureEnds << 0 << 0;
    // An end number of 200 gives beginner questions 101 to 199, which is 99 keys, so each key line
    // is 99 digits long; the result shows that levelEnd keeps the end number exactly as read.
    QTest::newRow("largest levels") << windowsText({QStringLiteral("200300400"), QString(99, QLatin1Char('1')),
                                                    QString(99, QLatin1Char('0')), QString(99, QLatin1Char('3'))})
                                    << ok << QList<int>{200, 300, 400} << 0 << 0;

    // End numbers that are no usable number: the folder message.
    QTest::newRow("letter in an end number") << windowsText({QStringLiteral("1092O7306"), kKeys1, kKeys2, kKeys3})
                                             << folder << QList<int>() << 0 << 0;
    // Six digits cannot hold three three-digit numbers, so the first line is rejected as a whole.
    QTest::newRow("first line too short") << windowsText({QStringLiteral("109207"), kKeys1, kKeys2, kKeys3}) << folder
                                          << QList<int>() << 0 << 0;
    // An end of 101 equals the first beginner number, leaving the level with zero questions, which
    // is refused.
    QTest::newRow("level without questions") << windowsText({QStringLiteral("101207306"), kKeys1, kKeys2, kKeys3})
                                             << folder << QList<int>() << 0 << 0;
    // 209 lies in the intermediate range, so it cannot end the beginner level.
    QTest::newRow("end number in the next level") << windowsText({QStringLiteral("209207306"), kKeys1, kKeys2, kKeys3})
                                                  << folder << QList<int>() << 0 << 0;
    // An empty file gets the same folder message as a missing one (see answerKeysMissingFile).
    QTest::newRow("empty file") << QByteArray() << folder << QList<int>() << 0 << 0;
    QByteArray garbage;
    for (int i = 0; i < 600; ++i)
        garbage.append(char((i * 37 + 11) % 256));
    // Six hundred bytes from a fixed arithmetic sequence, so the row reads the same bytes on every
    // run.
    QTest::newRow("binary garbage") << garbage << folder << QList<int>() << 0 << 0;

    // A key line without a digit for one of its level's questions.
    QTest::newRow("beginner key line short") << windowsText({endLine, kKeys1.left(5), kKeys2, kKeys3}) << missing
                                             << QList<int>() << 1 << 106;
    // The letter O is at index 2, and index i holds the key of question 201 + i, so the first
    // missing key is question 203.
    QTest::newRow("letter in the intermediate keys") << windowsText({endLine, kKeys1, QStringLiteral("01O110"), kKeys3})
                                                     << missing << QList<int>() << 2 << 203;
    // Only ASCII digits count: the full-width ２ at index 1 makes question 302 the missing one.
    QTest::newRow("full-width digit in the advanced keys")
        << windowsText({endLine, kKeys1, kKeys2, QStringLiteral("1２312")}) << missing << QList<int>() << 3 << 302;
    // A key line that is absent is reported at its level's first question, 301.
    QTest::newRow("advanced key line absent") << windowsText({endLine, kKeys1, kKeys2}) << missing << QList<int>() << 3
                                              << 301;
}

// Reading and splitting the text are done by common::readTextLines; parseAnswerKeys only
// interprets the lines, so each row tests both together.
void TestQuizRules::answerKeys()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QList<int>, ends);
    QFETCH(int, level);
    QFETCH(int, questionNo);

    const QString path = m_dir.filePath(QStringLiteral("Quendrilo-xxx.txt"));
    writeFile(path, bytes);
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(path));

    QCOMPARE(int(result.error), error);
    if (result.error == Error::None) {
        // levelEnd is indexed by level, 1 to 3; index 0 is not compared.
        QCOMPARE((QList<int>{result.keys.levelEnd[1], result.keys.levelEnd[2], result.keys.levelEnd[3]}), ends);
        // The key lines are kept as read, with their line end.
        for (int i = 0; i < 4; ++i)
            QVERIFY(result.keys.keyLines[i].endsWith(QStringLiteral("\r\n")));
        QCOMPARE(result.keys.keyLines[1].left(result.keys.questionCount(1)).size(), result.keys.questionCount(1));
    }
    if (result.error == Error::MissingKey) {
        QCOMPARE(result.level, level);
        QCOMPARE(result.questionNo, questionNo);
        // The message must name the key file, the level and the question, so that a reader can
        // find the bad digit.
        const QString message = missingKeyMessage(result);
        QVERIFY2(message.contains(QStringLiteral("Quendrilo-xxx.txt")), qPrintable(message));
        QVERIFY2(message.contains(levelName(level)), qPrintable(message));
        QVERIFY2(message.contains(QString::number(questionNo)), qPrintable(message));
    }
}

void TestQuizRules::answerKeysMissingFile()
{
    // A file that does not exist reads like an empty one and gives the folder message, not a
    // separate error.
    const KeyFileResult result = parseAnswerKeys(common::readTextLines(m_dir.filePath(QStringLiteral("nothing.txt"))));
    QCOMPARE(result.error, Error::FolderMessage);
}

void TestQuizRules::questionLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("expected");

    const QStringList twelve{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                             QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                             QStringLiteral("九"), QStringLiteral("十"), QStringLiteral("十一"), QStringLiteral("十二")};
    QTest::newRow("question 1 is lines 1-4") << windowsText(twelve) << 1 << twelve.mid(0, 4);
    QTest::newRow("question 2 is lines 5-8") << windowsText(twelve) << 2 << twelve.mid(4, 4);
    QTest::newRow("UTF-8 with LF") << (twelve.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8() << 3
                                   << twelve.mid(8, 4);
    QTest::newRow("empty lines kept") << windowsText({QStringLiteral("問"), QString(), QString(), QString()}) << 1
                                      << QStringList{QStringLiteral("問"), QString(), QString(), QString()};
    QTest::newRow("short file gives what exists") << windowsText(twelve.mid(0, 6)) << 2 << twelve.mid(4, 2);
    QTest::newRow("beyond the file gives nothing") << windowsText(twelve) << 4 << QStringList();
    // The encoding is the whole file's, even where one question alone would
    // pass for the other one.
    QTest::newRow("Windows file, question bytes also valid UTF-8")
        << windowsText({QStringLiteral("問"), QString(), QString(), QString()}) + QByteArray("\xe6\x97\xa5\r\n")
        << 2 << QStringList{QStringLiteral("譌･")};
    // The first four lines are ASCII and would read the same in either encoding; the later bytes
    // must still decode as UTF-8, so the encoding is chosen from the whole file.
    QTest::newRow("UTF-8 file, Japanese only later")
        << QByteArray("a\nb\nc\nd\n\xe6\x97\xa5\n") << 2 << QStringList{QStringLiteral("日")};
    QTest::newRow("UTF-8 with BOM, first question")
        << QByteArray("\xef\xbb\xbf\xe6\x97\xa5\r\nx\r\n") << 1 << QStringList{QStringLiteral("日"), QStringLiteral("x")};
    // A last line without its end is still a line.
    QTest::newRow("last line without its end") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6") << 2
                                               << QStringList{QStringLiteral("5"), QStringLiteral("6")};
    // Each lone CR, lone LF and CR LF ends one line: 1, 2, 3, 4 make question 1; 5, the empty line
    // between LF and LF, 7 and 8 make question 2.
    QTest::newRow("lone CR and LF mixed") << QByteArray("1\r2\n3\r\n4\r5\n\n7\r8") << 2
                                          << QStringList{QStringLiteral("5"), QString(), QStringLiteral("7"), QStringLiteral("8")};
    // An empty file gives an empty list, not a failure.
    QTest::newRow("empty file") << QByteArray() << 1 << QStringList();
    // A U+FEFF that a question's text begins with is text: only the file's
    // first one is its byte-order mark.
    QTest::newRow("UTF-8 with BOM, U+FEFF begins question 2")
        << QByteArray("\xef\xbb\xbf" "1\n2\n3\n4\n\xef\xbb\xbf" "5\n") << 2 << QStringList{QStringLiteral("\uFEFF" "5")};

    // UTF-16 is counted in two-byte units: 上 (U+4E0A) and 」 (U+300D) hold
    // the bytes of LF and CR, and U+0A0D both.
    const QStringList wide{QStringLiteral("「上」"), QStringLiteral("上上"), QStringLiteral("」」"), QString(),
                           QStringLiteral("問二「上」"), QStringLiteral("\u0A0D"), QStringLiteral("上級」"), QStringLiteral("終")};
    // Both byte orders run the same checks; name is used only in the row titles.
    for (const auto &[name, encoding] : {std::pair{"little endian", common::TextEncoding::Utf16LE},
                                         std::pair{"big endian", common::TextEncoding::Utf16BE}}) {
        // The chosen characters contain bytes equal to LF or CR in their two-byte units, so
        // splitting the raw bytes would break those lines apart.
        const QByteArray bytes = encodedText(wide, encoding);
        // Line four is an empty string, so the empty line must survive as a line in UTF-16 as
        // well.
        QTest::addRow("UTF-16 %s, question 1", name) << bytes << 1 << wide.mid(0, 4);
        QTest::addRow("UTF-16 %s, question 2", name) << bytes << 2 << wide.mid(4, 4);
        QTest::addRow("UTF-16 %s, beyond the file", name) << bytes << 3 << QStringList();
        // An odd last byte is a character of its own, which the decoder
        // shows as U+FFFD.
        QTest::addRow("UTF-16 %s, odd last byte", name)
            << bytes + "x" << 3 << QStringList{QStringLiteral("\uFFFD")};
        QTest::addRow("UTF-16 %s, U+FEFF begins question 2", name)
            << encodedText(QStringList{wide.mid(0, 4)} + QStringList{QStringLiteral("\uFEFF問")}, encoding) << 2
            << QStringList{QStringLiteral("\uFEFF問")};
        // Half a surrogate pair alone stands for no character.
        QTest::addRow("UTF-16 %s, lone surrogate", name)
            << encodedText({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                            QString(QChar(0xD800)) + QStringLiteral("x"), QStringLiteral("\U0001F600")},
                           encoding)
            << 2 << QStringList{QStringLiteral("\uFFFDx"), QStringLiteral("\U0001F600")};
    }
    QTest::newRow("UTF-16 lines ending in CR, CR LF and LF")
        << QByteArray("\xFF\xFE" "1\0\r\0" "2\0\r\0\n\0" "3\0\n\0" "4\0\r\0" "5\0\n\0\n\0" "7\0", 28) << 2
        << QStringList{QStringLiteral("5"), QString(), QStringLiteral("7")};
    QTest::newRow("record of five lines shifts the next")
        << windowsText(QStringList{QStringLiteral("余分")} + twelve) << 2 << QStringList{twelve.mid(3, 4)};
}

void TestQuizRules::questionLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, k);
    QFETCH(QStringList, expected);

    const QString path = m_dir.filePath(QStringLiteral("Quendrilo-100.txt"));
    writeFile(path, bytes);
    const std::optional<QStringList> lines = readQuestionLines(path, k);
    // A readable file always gives a list; nullopt is kept for files that cannot be read or are
    // too long.
    QVERIFY(lines);
    QCOMPARE(*lines, expected);
}

void TestQuizRules::questionFileSizeLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("big.txt"));
    QByteArray bytes;
    // Each line holds its own number, so the first line of a question shows which line it is.
    for (int n = 1; n <= kMaxQuestionLines; ++n)
        bytes += QByteArray::number(n) + "\r\n";
    writeFile(path, bytes);
    // The largest file still reads, to its last question.
    const std::optional<QStringList> last = readQuestionLines(path, kMaxQuestionLines / 4);
    QVERIFY(last);
    QCOMPARE(last->first(), QString::number(kMaxQuestionLines / 4 * 4 - 3));

    // One line more cannot be counted: the question-file failure.
    writeFile(path, bytes + "32768\r\n");
    // The extra line goes past kMaxQuestionLines, so the whole read fails even for question 1.
    QVERIFY(!readQuestionLines(path, 1));

    // The limit counts lines, whatever their ends.
    QByteArray lfOnly;
    for (int n = 1; n <= kMaxQuestionLines; ++n)
        lfOnly += "x\n";
    // The unterminated text counts as one more line, which goes past the limit.
    writeFile(path, lfOnly + "last line without an end");
    QVERIFY(!readQuestionLines(path, 1));
    writeFile(path, lfOnly);
    // Exactly kMaxQuestionLines LF-ended lines are still accepted.
    QVERIFY(readQuestionLines(path, 1));

    // In UTF-16 the lines are counted in characters: a file whose every
    // character holds an LF byte is no longer for that.
    const QStringList wide(kMaxQuestionLines, QStringLiteral("上上"));
    // Each line is two characters whose units contain an LF byte, so counting LF bytes would give
    // three times as many line ends as there are lines.
    for (const common::TextEncoding encoding : {common::TextEncoding::Utf16LE, common::TextEncoding::Utf16BE}) {
        writeFile(path, encodedText(wide, encoding));
        const std::optional<QStringList> lastWide = readQuestionLines(path, kMaxQuestionLines / 4);
        QVERIFY(lastWide);
        QCOMPARE(*lastWide, wide.mid(0, 4));
        // One more line in UTF-16 goes past the limit, as in the byte case above.
        writeFile(path, encodedText(wide + QStringList{QStringLiteral("上")}, encoding));
        QVERIFY(!readQuestionLines(path, 1));
    }

    // Garbage reads as some text, never as a failure or a hang.
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i)
        garbage.append(char((i * 131 + 7) % 256));
    writeFile(path, garbage);
    // Only a value is required; what the garbage decodes to is not checked.
    QVERIFY(readQuestionLines(path, 1));
}

void TestQuizRules::questionFileMissing()
{
    QVERIFY(!readQuestionLines(m_dir.filePath(QStringLiteral("none.txt")), 1));
    // A folder by the file's name cannot be read either.
    QDir(m_dir.path()).mkdir(QStringLiteral("Quendrilo-200.txt"));
    // Opening a folder as a file fails, so the read gives nullopt just as it does for a file that
    // does not exist.
    QVERIFY(!readQuestionLines(m_dir.filePath(QStringLiteral("Quendrilo-200.txt")), 1));
}

void TestQuizRules::percentage_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("expected");
    // The entries match score × 100 / 15 rounded to nearest: 1 gives 6.67 and so 7, 2 gives 13.33
    // and so 13; no score out of 15 falls exactly on a half.
    const int table[] = {0, 7, 13, 20, 27, 33, 40, 47, 53, 60, 67, 73, 80, 87, 93, 100};
    for (int score = 0; score <= 15; ++score)
        QTest::addRow("%d of 15", score) << score << table[score];
}

void TestQuizRules::percentage()
{
    QFETCH(int, score);
    QFETCH(int, expected);
    // The namespace is named because the slot's own name, percentage, would hide the free
    // function.
    QCOMPARE(quendrilo::percentage(score), expected);
}

void TestQuizRules::greeting_data()
{
    QTest::addColumn<int>("count");
    // The version stored by the last run, as a number like 307.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("expected"); // "newest", "older" or "none"
    QTest::addColumn<bool>("restart");

    QTest::newRow("first run") << 0 << 0 << "newest" << true;
    QTest::newRow("same version, counted") << 5 << 307 << "none" << false;
    // A count of 0 brings the greeting back even when the version is the same.
    QTest::newRow("same version, count 0") << 0 << 307 << "newest" << true;
    QTest::newRow("older version ran last") << 5 << 306 << "newest" << true;
    QTest::newRow("newer version ran last") << 5 << 308 << "older" << false;
    // Compared as text, "1000" would sort before "307"; as numbers it is newer, so this build
    // counts as the older one.
    QTest::newRow("compared as numbers") << 5 << 1000 << "older" << false;
}

void TestQuizRules::greeting()
{
    QFETCH(int, count);
    QFETCH(int, version);
    QFETCH(QString, expected);
    QFETCH(bool, restart);

    // nullopt means no greeting is shown at all.
    const std::optional<Greeting> greeting = versionGreeting(count, version);
    if (expected == QLatin1String("none")) {
        QVERIFY(!greeting);
        return;
    }
    QVERIFY(greeting);
    const QString thanks = QStringLiteral("「Quendrilo」をご利用いただき，まことにありがとうございます。");
    const QString text = expected == QLatin1String("newest")
        ? thanks + QStringLiteral("本ソフトのバージョンは最新の3.0.7です。どうぞお楽しみください・・・・・・・・・・Orvalt")
        : thanks + QStringLiteral("本ソフトのバージョンは3.0.7で、最新のものではありません。・・・・・・・・・・Orvalt");
    QCOMPARE(greeting->text, text);
    // restartCount is expected true exactly in the "newest" rows.
    QCOMPARE(greeting->restartCount, restart);
}

void TestQuizRules::codeEntry_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("expected");

    // The entry holds the digits typed so far as one number; a completed code equals its picture
    // constant.
    QTest::newRow("meadow code") << "4071936" << kMeadowPictureCode;
    QTest::newRow("sunset code") << "730458" << kSunsetPictureCode;
    QTest::newRow("prefix of the sunset code") << "73" << 73;
    // After 73 the 4 does not continue the sunset code but begins the meadow one, so the entry
    // starts over at 4.
    QTest::newRow("4 restarts after a sunset-code prefix") << "734071936" << kMeadowPictureCode;
    QTest::newRow("4 restarts inside the meadow code") << "40714" << 4;
    // The 5 neither continues 407 nor begins a code, so the entry stays at 407 rather than being
    // cleared.
    QTest::newRow("other digit leaves the entry") << "4075" << 407;
    QTest::newRow("0 first is nothing") << "0" << 0;
    // From 0, only a digit that begins a code leaves 0; 1, 9, 3 and 6 never do here.
    QTest::newRow("digits that begin no code") << "1936" << 0;
    // Once a code is complete, the further 1 leaves it as it is, while a 4 (next row) starts a new
    // entry.
    QTest::newRow("complete code stays") << "40719361" << kMeadowPictureCode;
    QTest::newRow("sunset code continued by 4 restarts") << "7304584" << 4;
}

void TestQuizRules::codeEntry()
{
    QFETCH(QString, digits);
    QFETCH(int, expected);
    // Starts from 0, the empty entry, and feeds one digit at a time through codeStep, as typed
    // keys would.
    int entry = 0;
    for (const QChar c : digits)
        entry = codeStep(entry, c.digitValue());
    QCOMPARE(entry, expected);
}

// Creates a QCoreApplication and runs all the slots; no window system is needed for these tests.
QTEST_GUILESS_MAIN(TestQuizRules)
#include "tst_rules.moc"
