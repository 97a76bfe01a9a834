// The sound command language: command strings taken apart, and paths put
// in the form an open command carries.

#include "common/soundcommand.h"
#include "soundfixtures.h"

#include <QTemporaryDir>
#include <QtTest>

// Each test runs once per row of its _data function, fetching that row's columns by name.
class TestSoundCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void parseCommand_data();
    void parseCommand();
    void commandPathForms_data();
    void commandPathForms();

private:
    // This holds the files that commandPathForms creates; it is removed with everything in it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestSoundCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSoundCommand::parseCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("path");  // compared when the command is good
    QTest::addColumn<QString>("alias"); // likewise

    // The error codes are stored as int because the column is declared as int, and parsed.error is
    // cast the same way before comparing.
    const int ok = common::SoundOk;
    // The three commands as the play sequence sends them.
    QTest::newRow("open plain path") << "open /tmp/CLICK.WAV alias mcifile " << ok << "open" << "/tmp/CLICK.WAV"
                                     << "mcifile";
    // The quotes are removed from the parsed path, and the blank inside it is kept.
    QTest::newRow("open quoted path with blanks")
        << "open \"/tmp/サウンド フォルダー/CLICK.WAV\" alias mcifile " << ok << "open"
        << "/tmp/サウンド フォルダー/CLICK.WAV" << "mcifile";
    QTest::newRow("play notify") << "play mcifile notify" << ok << "play" << "" << "mcifile";
    QTest::newRow("close") << "close mcifile" << ok << "close" << "" << "mcifile";
    // Words in any case and blanks anywhere; the path keeps its own case.
    QTest::newRow("words in capitals") << "OPEN /tmp/Click.wav ALIAS McIfile" << ok << "open" << "/tmp/Click.wav"
                                       << "mcifile";
    // Blanks and tabs are skipped anywhere; "NOTIFY" is accepted in capitals and the alias is
    // lower-cased.
    QTest::newRow("blanks around the words") << "  play \t mcifile   NOTIFY  " << ok << "play" << "" << "mcifile";
    // The word notify is optional.
    QTest::newRow("play without notify") << "play mcifile" << ok << "play" << "" << "mcifile";
    QTest::newRow("quoted path without blanks") << "open \"/tmp/a.wav\" alias x" << ok << "open" << "/tmp/a.wav"
                                                << "x";

    const int unknown = common::SoundUnknownCommand;
    // The verb is reported even when it is not recognised: empty for an empty command, and the
    // word as given for "jump" and "stop".
    QTest::newRow("empty command") << "" << unknown << "" << "" << "";
    QTest::newRow("unknown word") << "jump mcifile" << unknown << "jump" << "" << "";
    QTest::newRow("stop is no command") << "stop mcifile" << unknown << "stop" << "" << "";

    const int bad = common::SoundBadSyntax;
    // For a bad command the verb is still filled in, and path and alias are left unchecked.
    QTest::newRow("open without alias") << "open /tmp/x.wav" << bad << "open" << "" << "";
    QTest::newRow("open without path") << "open  alias mcifile " << bad << "open" << "" << "";
    // Empty quotes count as no path at all.
    QTest::newRow("open empty quotes") << "open \"\" alias mcifile" << bad << "open" << "" << "";
    QTest::newRow("open path with an unclosed quote") << "open \"/tmp/a b.wav alias mcifile" << bad << "open" << ""
                                                      << "";
    // Without quotes the blank splits the path into two words, so the command no longer fits the
    // open pattern.
    QTest::newRow("open blank path without quotes") << "open /tmp/a b.wav alias mcifile" << bad << "open" << ""
                                                    << "";
    QTest::newRow("play without alias") << "play" << bad << "play" << "" << "";
    QTest::newRow("play extra words") << "play mcifile now please" << bad << "play" << "" << "";
    // Only notify may follow the alias; any other third word is a syntax error.
    QTest::newRow("play with another word than notify") << "play mcifile wait" << bad << "play" << "" << "";
    QTest::newRow("close two aliases") << "close mcifile other" << bad << "close" << "" << "";
}

void TestSoundCommand::parseCommand()
{
    QFETCH(QString, command);
    QFETCH(int, error);
    QFETCH(QString, verb);
    QFETCH(QString, path);
    QFETCH(QString, alias);
    const common::SoundCommand parsed = common::parseSoundCommand(command);
    QCOMPARE(int(parsed.error), error);
    QCOMPARE(parsed.verb, verb);
    // Path and alias are compared only for good commands, because the rows for bad ones leave them
    // empty.
    if (error == common::SoundOk) {
        QCOMPARE(parsed.path, path);
        QCOMPARE(parsed.alias, alias);
    }
}

void TestSoundCommand::commandPathForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("expected"); // %1 stands for the full path
    QTest::newRow("plain") << "plain.wav" << true << "%1";
    QTest::newRow("blank is quoted") << "with blank.wav" << true << "\"%1\"";
    // An empty expected value means commandPath returns a null QString, for a file that does not
    // exist or a name with a double quote.
    QTest::newRow("missing") << "missing.wav" << false << "";
    QTest::newRow("double quote") << "say\"hi\".wav" << true << "";
}

void TestSoundCommand::commandPathForms()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath(name);
    // The missing row skips creating the file, so commandPath sees a path that does not exist.
    if (create)
        QVERIFY(fixtures::writeFile(path, "x"));
    // For example, "\"%1\"" with the path /tmp/d/with blank.wav becomes "\"/tmp/d/with
    // blank.wav\"".
    QCOMPARE(common::commandPath(path), expected.isEmpty() ? QString() : expected.arg(path));
    // Whatever form is given opens the same file again.
    if (!expected.isEmpty()) {
        // This is a round trip: the form commandPath gave, put into the open command the play
        // sequence sends, must parse back to the same full path.
        const common::SoundCommand parsed =
            common::parseSoundCommand(QStringLiteral("open %1 alias mcifile ").arg(common::commandPath(path)));
        QCOMPARE(int(parsed.error), int(common::SoundOk));
        QCOMPARE(parsed.path, path);
    }
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, because parsing and paths need no
// GUI.
QTEST_GUILESS_MAIN(TestSoundCommand)

#include "tst_soundcommand.moc"
