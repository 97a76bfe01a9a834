// The suite unpacked from an archive made on Japanese Windows: folder and
// file names in Windows-31J (Shift_JIS) bytes, the whole suite folder or
// only a data folder. Each row lays out a suite folder from raw bytes, puts
// this test program into it and runs the row there as a child process (the
// programs find their folder from their own file), on the offscreen platform
// with SDL's disk audio driver. The same table of layouts serves the
// launcher, the quiz, the question checker and the picker.

#include "colourlab/colourlabwindows.h"
#include "colourlab/folderlist.h"
#include "colourlab/pickerwindow.h"
#include "colourlab/picturebox.h"
#include "launcher/descriptionviewer.h"
#include "launcher/menuwindow.h"
#include "quiz/explanationwindow.h"
#include "quiz/questionfiles.h"
#include "quiz/quizwindow.h"

#include "common/appfolder.h"
#include "common/sound.h"
#include "common/textfile.h"
#include "common/ui/graphicalbutton.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"

#include "common/bytefolders.h"
#include "common/childrun.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using bytefolders::nameBytes;

namespace {

// Which names a layout stores in Windows-31J; the others are UTF-8.
struct Layout
{
    bool suiteFolder = false; // the suite folder's own name, and the picker's picture folder
    bool soundFolder = false; // サウンド
    bool questions = false;   // Quendriloその２ and Quendriloについて.txt in it
    bool texts = false;       // the descriptions in Fennowicktext, and the picker's picture
    bool quizProgram = false; // Quendriloその２.exe
};

const QString kSuiteName = QStringLiteral("学習ソフト");
const QString kQuestionFolder = QStringLiteral("Quendriloその２");
const QString kSoundFolder = QStringLiteral("サウンド");
const QString kPictureFolder = QStringLiteral("写真");
const QString kPicture = QStringLiteral("夕焼け.jpg");
const QString kSecondPicture = QStringLiteral("海ソフト.gif");
const QColor kPictureColour(0x20, 0x60, 0xC0);

const QByteArray kSourceData = QByteArray(TEST_SOURCE_DIR) + "/../data";

// This program as a child sees its folder only through its own file, as the
// programs do; the test finds it with its own call.
QByteArray ownFolder()
{
    QByteArray buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), size_t(buffer.size()));
    if (n <= 0)
        return {};
    buffer.truncate(n);
    return buffer.left(buffer.lastIndexOf('/'));
}

bool copyFolder(const QByteArray &from, const QByteArray &to, const std::function<QByteArray(const QString &)> &name)
{
    if (!bytefolders::makeFolder(to))
        return false;
    for (const QByteArray &entry : bytefolders::treeEntries(from)) {
        const QByteArray file = entry.mid(from.size() + 1);
        bool ok = false;
        const QByteArray bytes = bytefolders::readFile(entry, &ok);
        if (!ok || !bytefolders::writeFile(to + '/' + name(QString::fromUtf8(file)), bytes))
            return false;
    }
    return true;
}

QByteArray pictureBytes(const char *format)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(kPictureColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

// The lines a viewer shows (each of which it ends with a line end).
QStringList viewerLines(const QPlainTextEdit *box)
{
    QString text = box->toPlainText();
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace

Q_DECLARE_METATYPE(Layout)

class TestByteNames final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void launcher_data() { addLayouts(); }
    void launcher();
    void quiz_data() { addLayouts(); }
    void quiz();
    void checker_data() { addLayouts(); }
    void checker();
    void picker_data() { addLayouts(); }
    void picker();
    void nowhereForLinks();

private:
    static void addLayouts();
    // Lays out the current row's suite folder (with this program in it) in
    // a folder of its own; the suite folder's path, or empty.
    QByteArray layOut(const Layout &layout);
    // Runs the current row in the suite folder's copy of this program.
    bytefolders::Run runChild(const QList<QByteArray> &extraEnvironment = {});

    // The row's folder, and in it the runtime folder for links, the log of
    // started programs and the suite folder.
    QByteArray rowFolder() const;
    QByteArray runtimeFolder() const { return rowFolder() + "/runtime"; }
    QByteArray startedLog() const { return rowFolder() + "/started.txt"; }

    void launcherInChild(const Layout &layout);
    void quizInChild(const Layout &layout);
    void pickerInChild(const Layout &layout);

    std::optional<QTemporaryDir> m_dir;
    QByteArray m_suite;
    QList<common::MessageRecord> m_messages;
};

void TestByteNames::addLayouts()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("all UTF-8") << Layout{};
    QTest::newRow("suite folder in Shift_JIS") << Layout{true, false, false, false, false};
    QTest::newRow("サウンド in Shift_JIS") << Layout{false, true, false, false, false};
    QTest::newRow("Quendriloその２ in Shift_JIS") << Layout{false, false, true, false, false};
    QTest::newRow("Fennowicktext's texts in Shift_JIS") << Layout{false, false, false, true, false};
    QTest::newRow("every name in Shift_JIS") << Layout{true, true, true, true, true};
}

void TestByteNames::initTestCase()
{
    // The suite folders lie beside this program, on its file system, so
    // that it can be linked rather than copied into each.
    if (!childrun::inChild()) {
        m_dir.emplace(QCoreApplication::applicationDirPath() + u"/rows-XXXXXX"_qs);
        QVERIFY(m_dir->isValid());
    }
    common::setMessageBoxSink([this](const common::MessageRecord &record) { m_messages.append(record); });
}

void TestByteNames::cleanup()
{
    m_messages.clear();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        delete w;
    common::stopSound();
    // Qt cannot remove names it cannot hold.
    if (m_dir)
        QVERIFY(bytefolders::removeTree(rowFolder()));
    m_suite.clear();
}

QByteArray TestByteNames::rowFolder() const
{
    return QFile::encodeName(m_dir->path()) + "/row";
}

QByteArray TestByteNames::layOut(const Layout &layout)
{
    const QByteArray row = rowFolder();
    const QByteArray suite = row + '/' + nameBytes(kSuiteName, layout.suiteFolder);
    if (!bytefolders::removeTree(row) || !bytefolders::makeFolder(row) || !bytefolders::makeFolder(suite)
        || ::mkdir(runtimeFolder().constData(), 0700) != 0)
        return {};
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    if (!bytefolders::linkOrCopy(self, suite + "/suite_byte_names")
        || !bytefolders::linkOrCopy(QUENDRILO_CHECK, suite + "/quendrilo-check"))
        return {};

    const auto asIs = [](const QString &name) { return name.toUtf8(); };
    const auto texts = [&layout](const QString &name) { return nameBytes(name, layout.texts); };
    const auto questions = [&layout](const QString &name) { return nameBytes(name, layout.questions); };
    if (!copyFolder(kSourceData + "/サウンド", suite + '/' + nameBytes(kSoundFolder, layout.soundFolder), asIs)
        || !copyFolder(kSourceData + "/Fennowicktext", suite + "/Fennowicktext", texts)
        || !copyFolder(kSourceData + '/' + kQuestionFolder.toUtf8(), suite + '/' + nameBytes(kQuestionFolder, layout.questions),
                       questions))
        return {};

    // The programs the menu starts: each writes its name and the folder it
    // was started in to the log.
    for (const QString &program : {u"Veskalind"_qs, u"Brenquist"_qs, u"Hobrenzel"_qs, u"Quendriloその２.exe"_qs}) {
        const QByteArray file = suite + '/' + nameBytes(program, layout.quizProgram);
        const QByteArray script = "#!/bin/sh\necho \"" + program.section(u'そ', 0, 0).toUtf8()
            + " $(pwd -P)\" >> \"$STARTED_LOG\"\n";
        if (!bytefolders::writeFile(file, script, 0755))
            return {};
    }

    // The picker's pictures: one in the suite folder, one in a folder of it
    // (a bitmap under a GIF name: Qt writes no GIF, and the content decides).
    const QByteArray pictureFolder = suite + '/' + nameBytes(kPictureFolder, layout.suiteFolder);
    if (!bytefolders::writeFile(suite + '/' + nameBytes(kPicture, layout.texts), pictureBytes("jpeg"))
        || !bytefolders::makeFolder(pictureFolder)
        || !bytefolders::writeFile(pictureFolder + '/' + nameBytes(kSecondPicture, layout.texts), pictureBytes("bmp")))
        return {};
    m_suite = suite;
    return suite;
}

bytefolders::Run TestByteNames::runChild(const QList<QByteArray> &extraEnvironment)
{
    const QByteArray row = childrun::currentRow().toUtf8();
    QList<QByteArray> environment{
        QByteArray(childrun::kVariable) + '=' + row,
        "QT_QPA_PLATFORM=offscreen",
        "SDL_AUDIODRIVER=disk",
        "SDL_DISKAUDIOFILE=" + rowFolder() + "/audio.raw",
        "XDG_RUNTIME_DIR=" + runtimeFolder(),
        "XDG_CONFIG_HOME=" + rowFolder() + "/config",
        "STARTED_LOG=" + startedLog(),
    };
    // An added variable replaces the one set here.
    for (const QByteArray &added : extraEnvironment) {
        const QByteArray key = added.left(added.indexOf('=') + 1);
        environment.removeIf([&key](const QByteArray &entry) { return entry.startsWith(key); });
        environment.append(added);
    }
    return bytefolders::runProgram(m_suite + "/suite_byte_names", {row, "-nocrashhandler"}, m_suite, environment);
}

// ---- The launcher --------------------------------------------------------------

void TestByteNames::launcher()
{
    QFETCH(Layout, layout);
    if (childrun::inChild()) {
        launcherInChild(layout);
        return;
    }
    const QByteArray suite = layOut(layout);
    QVERIFY(!suite.isEmpty());
    const bytefolders::Run run = runChild();
    QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());

    // Started from the suite folder itself, whatever its name's bytes.
    QCOMPARE(bytefolders::readFile(startedLog()), "Brenquist " + suite + "\nQuendrilo " + suite + '\n');
    // The links went with the program.
    QCOMPARE(bytefolders::treeEntries(runtimeFolder()), QList<QByteArray>());
}

void TestByteNames::launcherInChild(const Layout &layout)
{
    tollimark::MenuWindow menu;
    // A UTF-8 folder is Qt's own answer, as before; another is reached
    // through a link.
    if (layout.suiteFolder)
        QVERIFY2(menu.appFolder().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")), qPrintable(menu.appFolder()));
    else
        QCOMPARE(menu.appFolder(), QCoreApplication::applicationDirPath());
    common::showModeless(&menu);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // The music.
    QTRY_VERIFY(common::soundDeviceState(QStringLiteral("mcifile")).played);
    QCOMPARE(QFileInfo(common::soundDeviceState(QStringLiteral("mcifile")).path).fileName(), u"Tollimark1.mid"_qs);

    // A left click starts the program (after its click sound).
    QTest::mouseClick(menu.programButtons[1], Qt::LeftButton);
    QCOMPARE(QFileInfo(common::soundDeviceState(QStringLiteral("mcifile")).path).fileName(), u"CLICK.WAV"_qs);
    QTRY_COMPARE(bytefolders::readFile(qgetenv("STARTED_LOG")).count('\n'), 1);
    QTest::mouseClick(menu.programButtons[3], Qt::LeftButton);
    QTRY_COMPARE(bytefolders::readFile(qgetenv("STARTED_LOG")).count('\n'), 2);

    // A right click shows the description.
    QTest::mouseClick(menu.programButtons[0], Qt::RightButton);
    QCOMPARE(QFileInfo(common::soundDeviceState(QStringLiteral("mcifile")).path).fileName(), u"GS1.WAV"_qs);
    QVERIFY(menu.viewer());
    const std::optional<QStringList> description =
        common::readTextLines(QString::fromUtf8(kSourceData) + u"/Fennowicktext/Veskalindについて.txt"_qs);
    QVERIFY(description);
    QCOMPARE(viewerLines(menu.viewer()->textBox), *description);
    QCOMPARE(m_messages.size(), 0);
}

// ---- The quiz ----------------------------------------------------------------

void TestByteNames::quiz()
{
    QFETCH(Layout, layout);
    if (childrun::inChild()) {
        quizInChild(layout);
        return;
    }
    QVERIFY(!layOut(layout).isEmpty());
    const bytefolders::Run run = runChild();
    QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
    QCOMPARE(bytefolders::treeEntries(runtimeFolder()), QList<QByteArray>());
}

void TestByteNames::quizInChild(const Layout &)
{
    const QString source = QString::fromUtf8(kSourceData) + u'/' + kQuestionFolder;
    quendrilo::QuizWindow window(common::appFolder());
    QVERIFY(window.startUp());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The first question, from its level's question file.
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    const int questionNo = window.questionNo();
    QCOMPARE(questionNo / 100, 1);
    const std::optional<QStringList> question =
        quendrilo::readQuestionLines(source + u"/Quendrilo-100.txt"_qs, questionNo - 100);
    QVERIFY(question && !question->isEmpty());
    QVERIFY2(window.questionBox->toPlainText().startsWith(question->first().trimmed()),
             qPrintable(window.questionBox->toPlainText()));

    // The answers' sounds.
    for (const QString &sound : {u"PINPON.WAV"_qs, u"PASS.WAV"_qs}) {
        const common::PlayResult played = common::playSoundFile(quendrilo::soundPath(window.appFolder(), sound));
        QCOMPARE(played.outcome, common::PlayResult::Played);
        QCOMPARE(QFileInfo(common::soundDeviceState(QStringLiteral("mcifile")).path).fileName(), sound);
    }

    // The explanation.
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(window.explanationWindow());
    const std::optional<QStringList> explanation = common::readTextLines(source + u"/Quendriloについて.txt"_qs);
    QVERIFY(explanation);
    QCOMPARE(viewerLines(window.explanationWindow()->textBox), *explanation);
    QCOMPARE(m_messages.size(), 0);
}

// ---- The question checker ----------------------------------------------------

void TestByteNames::checker()
{
    QFETCH(Layout, layout);
    const QByteArray suite = layOut(layout);
    QVERIFY(!suite.isEmpty());
    const QByteArray check = suite + "/quendrilo-check";
    const QByteArray questions = nameBytes(kQuestionFolder, layout.questions);
    // A runtime folder as a desktop session has one (Qt warns without it).
    const QList<QByteArray> checkerEnvironment{"XDG_RUNTIME_DIR=" + runtimeFolder()};

    // As the teachers' section says: in the suite folder, the question
    // folder's name; and the suite folder given whole.
    for (const auto &[folder, place] : {std::pair{questions, suite}, std::pair{suite, QByteArray("/")}}) {
        const bytefolders::Run run = bytefolders::runProgram(check, {folder}, place, checkerEnvironment);
        QVERIFY2(run.finished, folder.constData());
        QCOMPARE(run.output, QByteArray());
        QCOMPARE(run.exitCode, 0);
    }

    // A folder that is not there is named as the user knows it.
    const QByteArray missing = suite + '/' + nameBytes(u"ない"_qs, layout.suiteFolder);
    const bytefolders::Run run = bytefolders::runProgram(check, {missing}, "/", checkerEnvironment);
    QCOMPARE(run.exitCode, 2);
    const QString output = QString::fromUtf8(run.output);
    QVERIFY2(output.contains(common::shownName(rowFolder()) + u"/学習ソフト/ない: エラー: フォルダーを読めません。"_qs),
             qPrintable(output));
}

// ---- The picker ----------------------------------------------------------------

void TestByteNames::picker()
{
    QFETCH(Layout, layout);
    if (childrun::inChild()) {
        pickerInChild(layout);
        return;
    }
    QVERIFY(!layOut(layout).isEmpty());
    const bytefolders::Run run = runChild();
    QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());
}

void TestByteNames::pickerInChild(const Layout &)
{
    veskalind::ColourLabWindows windows;
    veskalind::PickerWindow &picker = windows.showPicker();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const QByteArray suite = ownFolder();
    QVERIFY(picker.folderList->setFolder(suite));
    QCOMPARE(picker.folderList->path(), common::shownName(suite));
    QVERIFY(picker.folderList->path().endsWith(u"/学習ソフト"_qs));

    // Listed by its name decoded, and opened.
    auto choose = [&picker](const QString &name) {
        const QList<QListWidgetItem *> items = picker.fileList->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(picker.fileList->viewport(), Qt::LeftButton, {},
                          picker.fileList->visualItemRect(items[0]).center());
        QCOMPARE(picker.pictureBox->picture().size(), QSize(16, 12));
        QVERIFY(qAbs(QColor(picker.pictureBox->picture().pixel(8, 6)).blue() - kPictureColour.blue()) < 8);
    };
    choose(kPicture);
    if (QTest::currentTestFailed()) {
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
        return;
    }

    // Into the pictures' folder by its decoded name.
    const QList<QTreeWidgetItem *> folders =
        picker.folderList->findItems(kPictureFolder, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(folders.size(), 1);
    emit picker.folderList->itemActivated(folders[0], 0);
    QCOMPARE(picker.folderList->path(), common::shownName(suite) + u'/' + kPictureFolder);
    picker.pictureBox->setPicture(QImage());
    choose(kSecondPicture);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.value(0).text));
}

// ---- Where a name cannot be used ---------------------------------------------

// With nowhere to make a link, the program's folder in Shift_JIS cannot be
// used: the message names it and says why, and the question checker says so
// and ends.
void TestByteNames::nowhereForLinks()
{
    const QList<QByteArray> nowhere{"XDG_RUNTIME_DIR=/dev/null/runtime", "TMPDIR=/dev/null/temporary"};
    if (childrun::inChild()) {
        const QString problem = common::appFolderProblem();
        QVERIFY2(problem.contains(common::shownName(ownFolder()) + u"」は、名前が UTF-8 でない文字"_qs), qPrintable(problem));
        QVERIFY2(problem.contains(u"「/dev/null/temporary」"_qs), qPrintable(problem));
        QCOMPARE(common::appFolder(), QString());
        return;
    }
    const QByteArray suite = layOut(Layout{true, true, true, true, true});
    QVERIFY(!suite.isEmpty());
    const bytefolders::Run run = runChild(nowhere);
    QVERIFY2(run.finished && run.exitCode == 0, run.output.constData());

    const bytefolders::Run check = bytefolders::runProgram(suite + "/quendrilo-check", {suite}, "/", nowhere);
    QCOMPARE(check.exitCode, 2);
    QVERIFY2(QString::fromUtf8(check.output).contains(common::shownName(suite) + u"」は、名前が UTF-8 でない文字"_qs),
             check.output.constData());
}

QTEST_MAIN(TestByteNames)
#include "tst_byte_names.moc"
