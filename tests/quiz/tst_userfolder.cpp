// A teacher's own questions in the user's data folder
// ($XDG_DATA_HOME/fennowick/Quendriloその２): read in place of the folder
// next to the program whenever it exists, the explanation with them; named
// in the messages when it is broken; and made as a whole copy or not at all.

#include "quizfixture.h"

#include "quiz/questionfolder.h"
#include "quiz/quizwindow.h"

#include "common/ui/graphicalbutton.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quendrilo;
using namespace quiztest;

namespace {

// The message expected when a question folder cannot be used; in every expected message it is
// followed by the folder that was read, and then by kWhyOwnFolder.
const QString kFolderMessage = QStringLiteral("「Quendriloその２」フォルダーを同じところに入れてください");
// Ends every message about a broken own folder, so the user learns why that folder was read rather
// than the program's.
const QString kWhyOwnFolder =
    QStringLiteral("（このフォルダーがあると、プログラムと一緒の問題の代わりに、ここにある自分の問題を使います。）");

// The own folder's levels are shorter than the program folder's (8, 6, 5),
// so that its end numbers show whose key file was read.
const QStringList kOwnKeys{QStringLiteral("104203303"), QStringLiteral("101"), QStringLiteral("10"),
                           QStringLiteral("12")};

// Each question takes four lines: its text, its author line and two empty lines, so a level file
// is four lines per question.
QStringList ownQuestion(int questionNo)
{
    return {QStringLiteral("自分の問題%1").arg(questionNo), QStringLiteral("先生が書きました"), QString(), QString()};
}

// Builds one level file's lines for questions levelBase+1 through levelBase+count; for example,
// ownLevel(100, 3) gives questions 101, 102 and 103, twelve lines in all.
QStringList ownLevel(int levelBase, int count)
{
    QStringList lines;
    for (int k = 1; k <= count; ++k)
        lines << ownQuestion(levelBase + k);
    return lines;
}

// Lists every entry below folder as a path relative to it, keeping the leading separator, so that
// folder + name rebuilds the full path.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Folders, hidden entries and System entries (which take in dangling links) are all listed, so
    // a leftover from a half-made copy changes the list.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(folder.size());
    // Sorted so that two trees compare equal whatever order the iterator walks them in.
    files.sort();
    return files;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestQuizUserFolder final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ownFolderIsRead();
    void programFolderWithoutOwn_data();
    void programFolderWithoutOwn();
    void brokenOwnFolderIsNamed_data();
    void brokenOwnFolderIsNamed();
    void ownFileRemovedMidRound();
    void ownExplanationMissing();
    void copy_data();
    void copy();

private:
    // Lies under the test's temporary data home, which init sets as XDG_DATA_HOME.
    QString own() const { return m_data->path() + QStringLiteral("/fennowick/Quendriloその２"); }
    void writeOwnFolder() const;

    // Held in optionals so that init can make a fresh folder and window for each test function and
    // cleanup can drop them in a set order.
    std::optional<QTemporaryDir> m_data;
    // The caller's XDG_DATA_HOME, put back by cleanup.
    QByteArray m_dataHomeBefore;
    std::optional<WindowFixture> m_quiz;
};

void TestQuizUserFolder::init()
{
    // A data folder of the test's own: never the developer's.
    m_dataHomeBefore = qgetenv("XDG_DATA_HOME");
    // The temporary folder must exist before XDG_DATA_HOME is pointed at it.
    m_data.emplace();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    // Made only after the environment variable is set, so the window looks for the own folder
    // inside the temporary data home.
    m_quiz.emplace();
}

void TestQuizUserFolder::cleanup()
{
    // The window goes first, before the folder it may still refer to is deleted; the environment
    // is restored last.
    m_quiz.reset();
    m_data.reset();
    qputenv("XDG_DATA_HOME", m_dataHomeBefore);
}

void TestQuizUserFolder::writeOwnFolder() const
{
    // Writes three, two and two questions for the three levels, so that level ends of 104, 203 and
    // 303 can only have come from this folder's key file.
    writeFile(own() + QStringLiteral("/Quendrilo-100.txt"), windowsText(ownLevel(100, 3)));
    writeFile(own() + QStringLiteral("/Quendrilo-200.txt"), windowsText(ownLevel(200, 2)));
    writeFile(own() + QStringLiteral("/Quendrilo-300.txt"), windowsText(ownLevel(300, 2)));
    // Written with windowsText like the level files.
    writeFile(own() + QStringLiteral("/Quendrilo-xxx.txt"), windowsText(kOwnKeys));
    writeFile(own() + QStringLiteral("/Quendriloについて.txt"), windowsText({QStringLiteral("先生の説明")}));
}

void TestQuizUserFolder::ownFolderIsRead()
{
    writeOwnFolder();
    // The own folder is looked up before the quiz starts.
    QCOMPARE(ownQuestionFolder(), own());
    m_quiz->start();
    QuizWindow *window = m_quiz->window();
    QCOMPARE(window->questionFolder().path, own());
    QVERIFY(window->questionFolder().own);
    // Each end is one past the level's last question: three questions from 101 give 104, and two
    // from 201 give 203.
    QCOMPARE(window->answerKeys().levelEnd, (std::array<int, 4>{0, 104, 203, 303}));

    // Its questions, wrapping at its own end number, and its explanation.
    const QList<int> expected{101, 102, 103, 101, 102, 103, 201, 202, 201};
    // The first level goes round twice, 101 to 103 and back at end 104; then comes the second
    // level, which wraps at 203.
    for (const int questionNo : expected) {
        QTest::mouseClick(window->startButton, Qt::LeftButton);
        QCOMPARE(window->questionNo(), questionNo);
        // The shown text is the question's four lines joined by newlines, with a final newline.
        QCOMPARE(m_quiz->shown(), ownQuestion(questionNo).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    QTest::keyClick(window, Qt::Key_F1);
    QVERIFY(window->explanationWindow());
    QCOMPARE(window->explanationWindow()->textBox->toPlainText(), QStringLiteral("先生の説明\n"));
    // A folder that reads well raises no message.
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizUserFolder::programFolderWithoutOwn_data()
{
    QTest::addColumn<QString>("made"); // what of the own folder's path exists
    QTest::newRow("no data folder at all") << QString();
    QTest::newRow("the suite's data folder without questions") << QStringLiteral("/fennowick");
    QTest::newRow("a folder of another name") << QStringLiteral("/fennowick/Quendrilo");
}

void TestQuizUserFolder::programFolderWithoutOwn()
{
    QFETCH(QString, made);
    // An empty row deletes the whole temporary data home, so even XDG_DATA_HOME itself does not
    // exist.
    if (made.isEmpty())
        QVERIFY(QDir(m_data->path()).removeRecursively());
    else
        QVERIFY(QDir().mkpath(m_data->path() + made));

    m_quiz->start();
    QuizWindow *window = m_quiz->window();
    // With no own folder, the folder beside the program is read, with the program's level ends
    // from the fixture's counts.
    QCOMPARE(window->questionFolder().path, m_quiz->folder().path() + QStringLiteral("/Quendriloその２"));
    QVERIFY(!window->questionFolder().own);
    QCOMPARE(window->answerKeys().levelEnd, (std::array<int, 4>{0, 101 + kCount1, 201 + kCount2, 301 + kCount3}));
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCOMPARE(m_quiz->shown(), shownQuestion(101));
    QVERIFY(m_quiz->messages().records().isEmpty());
}

void TestQuizUserFolder::brokenOwnFolderIsNamed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message"); // before the folder's name

    QTest::newRow("empty folder") << "empty" << kFolderMessage;
    QTest::newRow("no key file") << "no keys" << kFolderMessage;
    QTest::newRow("a file by the folder's name") << "file" << kFolderMessage;
    // Replacing the key file's third line with "1" leaves it too short; the expected message is
    // built with MissingKey and the numbers 2 and 202.
    QTest::newRow("key line too short") << "short"
                                        << missingKeyMessage({KeyFileResult::Error::MissingKey, {}, 2, 202});
}

void TestQuizUserFolder::brokenOwnFolderIsNamed()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);

    if (damage == QLatin1String("empty")) {
        QVERIFY(QDir().mkpath(own()));
    } else if (damage == QLatin1String("file")) {
        writeFile(own(), QByteArray("not a folder"));
    } else {
        writeOwnFolder();
        if (damage == QLatin1String("no keys"))
            QVERIFY(QFile::remove(own() + QStringLiteral("/Quendrilo-xxx.txt")));
        else
            writeFile(own() + QStringLiteral("/Quendrilo-xxx.txt"),
                      windowsText({kOwnKeys[0], kOwnKeys[1], QStringLiteral("1"), kOwnKeys[3]}));
    }

    // The program folder's questions are fine, but the own folder is the
    // one the quiz reads: it says so rather than falling back unseen.
    QuizWindow window(m_quiz->folder().path());
    // A separate window is built here, so startUp's failure and its message can be checked
    // directly.
    QVERIFY(!window.startUp());
    QCOMPARE(m_quiz->messages().texts(),
             QStringList{message + QStringLiteral("\n\n読んだフォルダー: ") + own() + QLatin1Char('\n') + kWhyOwnFolder});
}

void TestQuizUserFolder::ownFileRemovedMidRound()
{
    writeOwnFolder();
    m_quiz->start();
    QuizWindow *window = m_quiz->window();
    // Removed after start succeeded, so the failure comes only when the second level is first
    // read.
    QVERIFY(QFile::remove(own() + QStringLiteral("/Quendrilo-200.txt")));
    // Six clicks run 101 to 103 twice, and the seventh reaches 201, whose file is now gone.
    for (int step = 1; step <= 7; ++step)
        QTest::mouseClick(window->startButton, Qt::LeftButton);
    QCOMPARE(m_quiz->messages().texts(),
             QStringList{kFolderMessage + QStringLiteral("\n\n読んだフォルダー: ") + own() + QLatin1Char('\n')
                         + kWhyOwnFolder});
    // The program folder's 中級 file is there, but is not read instead.
    QVERIFY(QFile::exists(m_quiz->folder().dataPath(QStringLiteral("Quendrilo-200.txt"))));
    // After the failed read, the round step is expected to be 1.
    QCOMPARE(window->roundStep(), 1);
}

void TestQuizUserFolder::ownExplanationMissing()
{
    writeOwnFolder();
    QVERIFY(QFile::remove(own() + QStringLiteral("/Quendriloについて.txt")));
    m_quiz->start();
    QTest::keyClick(m_quiz->window(), Qt::Key_F1);
    // The missing file is named by its place inside the question folder, with backslashes, before
    // the folder that was read.
    QCOMPARE(m_quiz->messages().texts(),
             QStringList{QStringLiteral("\\Quendriloその２\\Quendriloについて.txt が見つかりません。\n\n読んだフォルダー: ")
                         + own() + QLatin1Char('\n') + kWhyOwnFolder});
}

void TestQuizUserFolder::copy_data()
{
    QTest::addColumn<QString>("source");   // "program", or "no 200" / "no explanation": the program folder less that
    QTest::addColumn<QString>("existing"); // what is at the target before: "", "folder", "file"
    QTest::addColumn<int>("result");

    // The results go through the table as plain ints and are compared as ints.
    const int created = int(FolderCopy::Result::Created);
    const int exists = int(FolderCopy::Result::Exists);
    const int failed = int(FolderCopy::Result::Failed);
    QTest::newRow("made") << "program" << "" << created;
    QTest::newRow("made without an explanation") << "no explanation" << "" << created;
    QTest::newRow("a question file missing") << "no 200" << "" << failed;
    QTest::newRow("a folder there") << "program" << "folder" << exists;
    QTest::newRow("a file there") << "program" << "file" << exists;
    // The link points at a name that never exists, so nothing is there to follow, yet the copy
    // must still count the target as taken.
    QTest::newRow("a dangling link there") << "program" << "link" << exists;
}

void TestQuizUserFolder::copy()
{
    QFETCH(QString, source);
    QFETCH(QString, existing);
    QFETCH(int, result);

    // The last character is dropped from the empty-name data path, so that shipped + name joins
    // the relative names from filesUnder, which begin with a separator.
    const QString shipped = m_quiz->folder().dataPath(QString()).chopped(1);
    if (source == QLatin1String("no 200"))
        QVERIFY(QFile::remove(shipped + QStringLiteral("/Quendrilo-200.txt")));
    if (source == QLatin1String("no explanation"))
        QVERIFY(QFile::remove(shipped + QStringLiteral("/Quendriloについて.txt")));
    if (existing == QLatin1String("folder"))
        writeFile(own() + QStringLiteral("/Quendrilo-100.txt"), QByteArray("mine"));
    else if (existing == QLatin1String("file"))
        writeFile(own(), QByteArray("mine"));
    else if (existing == QLatin1String("link"))
        QVERIFY(QDir().mkpath(m_data->path() + QStringLiteral("/fennowick"))
                && QFile::link(m_data->path() + QStringLiteral("/nowhere"), own()));
    // Taken after all setup, so a copy that fails or finds its target taken must leave the data
    // home exactly as it was.
    const QStringList before = filesUnder(m_data->path());

    // Copies from the program's folder, which the "no 200" and "no explanation" rows have already
    // trimmed.
    const FolderCopy copy = copyQuestionFolder(shipped, own());
    QCOMPARE(int(copy.result), result);
    if (result == int(FolderCopy::Result::Created)) {
        // Every file the quiz reads, byte for byte, and nothing else.
        QStringList names = filesUnder(shipped);
        // The trees must match, name for name: no extra file and none left out. Without an
        // explanation in the source, none is expected in the copy.
        QCOMPARE(filesUnder(own()), names);
        // Guards against a comparison that passes only because both lists are empty.
        QVERIFY(names.size() >= 4);
        for (const QString &name : std::as_const(names))
            QCOMPARE(bytesOf(own() + name), bytesOf(shipped + name));
        QVERIFY(copy.reason.isEmpty());
        // Written for editing: the user may change every file.
        for (const QString &name : std::as_const(names))
            QVERIFY(QFileInfo(own() + name).isWritable());
    } else {
        // Nothing made, nothing changed, nothing left half made beside it.
        QCOMPARE(filesUnder(m_data->path()), before);
        // A copy refused because the folder exists must not overwrite the user's own file.
        if (existing == QLatin1String("folder"))
            QCOMPARE(bytesOf(own() + QStringLiteral("/Quendrilo-100.txt")), QByteArray("mine"));
        // A failed copy names the file that could not be copied in its reason.
        if (result == int(FolderCopy::Result::Failed))
            QVERIFY(copy.reason.contains(QStringLiteral("Quendrilo-200.txt")));
    }
}

QTEST_MAIN(TestQuizUserFolder)
#include "tst_userfolder.moc"
