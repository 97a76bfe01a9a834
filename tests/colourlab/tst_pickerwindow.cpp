// The picker window: the drive, folder and file lists, pictures shown from
// real files in the three formats, the picking step that drives the mixer
// (reopening a closed one), damaged files and the failure path of drives
// and folders. Also run on a 1.5-times scaled screen, where the colour
// picked must still be that of the picture pixel under the pointer.

#include "colourlab/colourlabwindows.h"
#include "colourlab/drivelist.h"
#include "colourlab/folderlist.h"
#include "colourlab/mixerwindow.h"
#include "colourlab/picturebox.h"
#include "colourlab/pickerwindow.h"
#include "guihelpers.h"
#include "imagefiles.h"

#include "common/ui/label.h"
#include "common/ui/messages.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace veskalind;
using testgui::shownColour;
using testgui::showsColour;

namespace {

// Point inside the mixer window where the tests read the colour it paints, compared with the
// colour the mixer was given.
constexpr QPoint kMixerSpot(40, 40);
// Three colours: blue, then 0xDEBC0A, then 0xDE0000. testfiles::blocks lays them side by side, so
// block i covers x from 64·i to 64·i+63.
const QList<QColor> kBlocks{QColor(0x00, 0x00, 0xFF), QColor(0xDE, 0xBC, 0x0A), QColor(0xDE, 0x00, 0x00)};
constexpr int kBlockWidth = 64;
constexpr int kBlockHeight = 48;

// Columns one pixel wide, each its own colour.
QImage stripes()
{
    QImage image(48, 16, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, QColor(x * 5, 255 - x * 5, x % 2 ? 255 : 0));
    }
    return image;
}

} // namespace

// Each test gets a fresh window pair and a fresh temporary folder from init(). Message boxes are
// routed into m_messages instead of being shown, so a test can count them and read their title,
// text and icon.
class TestPickerWindow final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void fileList();
    void picking_data();
    void picking();
    void pointerOutsidePicture();
    void pickingByKeys();
    void escapeClosesOpenDriveListFirst();
    void mixerReopened();
    void damagedFile();
    void largePictureClipped();
    void folderNavigation();
    void driveFailure_data();
    void driveFailure();

private:
    // The picker that m_windows holds at the time of the call. startState closes it and shows it
    // again, so it is read anew on each use rather than kept.
    PickerWindow *picker() const { return m_windows->picker(); }
    void chooseFile(const QString &name);
    QString writeFixture(const QString &name, const QImage &image, const QByteArray &format);

    std::unique_ptr<ColourLabWindows> m_windows;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by the message box sink that init() installs. It is cleared there and again wherever
    // a test checks a fresh batch of messages.
    QList<common::MessageRecord> m_messages;
    // HOME as it was at start. startState changes it, and cleanup puts it back so later tests see
    // the real home folder.
    QByteArray m_home;
};

void TestPickerWindow::initTestCase()
{
    m_home = qgetenv("HOME");
}

void TestPickerWindow::init()
{
    m_messages.clear();
    // From here on, message boxes are appended to m_messages rather than shown. A test can then
    // assert on them without a modal dialog blocking it.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The mixer is shown before the picker and both are waited on until exposed. This way every
    // test starts with a mixer already open, and mixerReopened can close it on purpose.
    m_windows = std::make_unique<ColourLabWindows>();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->showMixer()));
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->showPicker()));
}

void TestPickerWindow::cleanup()
{
    // The windows are destroyed before the temporary folder their lists may be showing is removed.
    m_windows.reset();
    m_dir.reset();
    // The sink is reset so that message boxes raised after cleanup are no longer collected into
    // this test's list.
    common::setMessageBoxSink({});
    qputenv("HOME", m_home);
}

// Writes image into the test's temporary folder under name in the given format. Returns its path,
// or an empty string when writing failed; callers check with QVERIFY(!…isEmpty()).
QString TestPickerWindow::writeFixture(const QString &name, const QImage &image, const QByteArray &format)
{
    const QString path = m_dir->filePath(name);
    if (!testfiles::writeImage(image, path, format))
        return {};
    return path;
}

// Points the folder list at the temporary folder and clicks the one file entry whose text is
// exactly name. It scrolls first because visualItemRect gives a point inside the viewport only for
// a visible item. It fails when the name matches zero or several entries, or when the click did
// not make it the current item.
void TestPickerWindow::chooseFile(const QString &name)
{
    QVERIFY(picker()->folderList->setPath(m_dir->path()));
    const QList<QListWidgetItem *> items = picker()->fileList->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QListWidget *list = picker()->fileList;
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    QCOMPARE(list->currentItem(), items[0]);
}

void TestPickerWindow::startState_data()
{
    QTest::addColumn<bool>("hasPictures");
    QTest::newRow("Pictures folder") << true;
    QTest::newRow("no Pictures folder") << false;
}

void TestPickerWindow::startState()
{
    QFETCH(bool, hasPictures);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (hasPictures)
        QVERIFY(QDir(home.path()).mkdir(u"Pictures"_qs));
    // HOME is changed before the picker is closed and shown again, so the new picker picks its
    // start folder from this home. It uses home/Pictures when that folder exists and home itself
    // otherwise.
    qputenv("HOME", QFile::encodeName(home.path()));
    picker()->close();
    PickerWindow &window = m_windows->showPicker();

    QCOMPARE(window.windowTitle(), u"Drubenor"_qs);
    // The picture box is 640×480, larger than this 482×282 window, so only part of it can be seen.
    QCOMPARE(window.size(), QSize(482, 282));
    QCOMPARE(window.folderList->path(), hasPictures ? home.filePath(u"Pictures"_qs) : home.path());
    QCOMPARE(window.drives().first().rootPath, u"/"_qs);
    QCOMPARE(window.driveList->count(), window.drives().size());
    QCOMPARE(window.pictureBox->size(), QSize(640, 480));
    QCOMPARE(window.pictureBox->pos(), QPoint(128, 8));
    // The start picture is a sky, not the box's red background.
    const QColor sky = shownColour(window.pictureBox, QPoint(100, 100));
    QVERIFY2(sky.blue() > sky.red(), qPrintable(sky.name()));
}

void TestPickerWindow::fileList()
{
    const QImage image = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    // Two JPEG files are written under different names: one with an upper-case extension and one
    // with no dot at all.
    QVERIFY(!writeFixture(u"PHOTO.JPG"_qs, image, "jpeg").isEmpty());
    QVERIFY(!writeFixture(u"photojpg"_qs, image, "jpeg").isEmpty());
    QVERIFY(!writeFixture(u"x.bmp"_qs, image, "bmp").isEmpty());
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"notes.txt"_qs), "text"));

    QVERIFY(picker()->folderList->setPath(m_dir->path()));
    QStringList listed;
    for (int i = 0; i < picker()->fileList->count(); ++i)
        listed << picker()->fileList->item(i)->text();
    // The listing keeps the three picture files and leaves notes.txt out.
    QCOMPARE(listed, QStringList({u"PHOTO.JPG"_qs, u"photojpg"_qs, u"x.bmp"_qs}));

    // The name without a dot can be chosen and shows its picture.
    chooseFile(u"photojpg"_qs);
    QCOMPARE(picker()->pictureBox->size(), image.size());
    // (32, 24) is the centre of the first 64×48 block. The tolerance of 2 covers JPEG loss.
    QVERIFY(testgui::nearColour(shownColour(picker()->pictureBox, QPoint(32, 24)), kBlocks[0], 2));
    QVERIFY(m_messages.isEmpty());
}

void TestPickerWindow::picking_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QColor>("colour");

    const QImage blocks = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    // The expected label for each block is red + 256·green + 65536·blue in upper-case hex, without
    // leading zeros. Blue (0,0,0xFF) gives 0xFF0000 = "FF0000". 0xDEBC0A gives 0xDE + 0xBC00 +
    // 0x0A0000 = "ABCDE". 0xDE0000 gives "DE".
    const QStringList hex{u"FF0000"_qs, u"ABCDE"_qs, u"DE"_qs};
    for (const QByteArray &format : {QByteArray("bmp"), QByteArray("jpeg"), QByteArray("gif")}) {
        for (int i = 0; i < 3; ++i) {
            // Each row points at the centre of block i, for example (96, 24) for i = 1.
            QTest::addRow("%s %s", format.constData(), qPrintable(kBlocks[i].name()))
                << format << blocks << QPoint(kBlockWidth * i + kBlockWidth / 2, kBlockHeight / 2) << hex[i]
                << kBlocks[i];
        }
    }
    // Neighbouring pixels differ: only the pixel itself gives its colour.
    const QImage lines = stripes();
    // Same number as the block rows. Column 8 is (40, 215, 0), which gives 40 + 256·215 = 0xD728,
    // so "D728". Column 34 is (170, 85, 0), which gives "55AA". JPEG is left out here because it
    // would blur single-pixel columns.
    for (int x : {8, 20, 34}) {
        const QColor c = lines.pixelColor(x, 0);
        const QString h = QString::number(c.red() + 256 * c.green() + 65536 * c.blue(), 16).toUpper();
        QTest::addRow("bmp stripe %d", x) << QByteArray("bmp") << lines << QPoint(x, 8) << h << c;
        QTest::addRow("gif stripe %d", x) << QByteArray("gif") << lines << QPoint(x, 8) << h << c;
    }
}

void TestPickerWindow::picking()
{
    QFETCH(QByteArray, format);
    QFETCH(QImage, image);
    QFETCH(QPoint, pos);
    QFETCH(QString, hex);
    QFETCH(QColor, colour);
    // A JPEG fixture gets the extension "jpg"; the other formats use their format name, for
    // example "fixture.gif".
    const QString name = u"fixture."_qs + QString::fromLatin1(format == "jpeg" ? "jpg" : format);
    const QString path = writeFixture(name, image, format);
    QVERIFY(!path.isEmpty());
    // JPEG is lossy even at quality 100 (pure blue comes back as #0000FE):
    // the colour expected is the one the file decodes to, near the one meant.
    const QColor decoded = QImage(path).pixelColor(pos);
    if (format == "jpeg") {
        QVERIFY2(testgui::nearColour(decoded, colour, 2), qPrintable(decoded.name()));
        colour = decoded;
        hex = QString::number(colour.red() + 256 * colour.green() + 65536 * colour.blue(), 16).toUpper();
    } else {
        QCOMPARE(decoded, colour);
    }
    chooseFile(name);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(picker()->pictureBox->size(), image.size());

    // Moving the pointer over the picture alone is enough to set the mixer's colour number, its
    // three bars and the colour it shows.
    testgui::pointAt(picker()->pictureBox, pos);
    MixerWindow *mixer = m_windows->mixer();
    QVERIFY(mixer);
    QCOMPARE(mixer->colourNumberLabel->text(), hex);
    QCOMPARE(mixer->colourBars[0]->value(), colour.red());
    QCOMPARE(mixer->colourBars[1]->value(), colour.green());
    QCOMPARE(mixer->colourBars[2]->value(), colour.blue());
    QCOMPARE(shownColour(mixer, kMixerSpot), colour);
    // The colour number is drawn in the inverse of the picked colour. For example, blue (0,0,255)
    // is drawn in (255,255,0).
    const QColor inverse(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
    QVERIFY(showsColour(mixer->colourNumberLabel, inverse));
}

void TestPickerWindow::pointerOutsidePicture()
{
    // While a button is held the pointer keeps reporting beyond the picture.
    testgui::moveWithButtons(picker()->pictureBox, QPointF(-6, 10), Qt::LeftButton);
    MixerWindow *mixer = m_windows->mixer();
    QCOMPARE(mixer->colourNumberLabel->text(), u"FFFFFFFF"_qs);
    QCOMPARE(mixer->colourBars[0]->value(), 255);
    QCOMPARE(mixer->colourBars[1]->value(), 255);
    QCOMPARE(mixer->colourBars[2]->value(), 255);
    QCOMPARE(mixer->valueLabels[0]->text(), u"255"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(Qt::white));
    QVERIFY(showsColour(mixer->colourNumberLabel, QColor(Qt::black)));
}

void TestPickerWindow::escapeClosesOpenDriveListFirst()
{
    PickerWindow *window = picker();
    // Waiting until the picker is active makes sure the key clicks below reach its widgets.
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->driveList->setFocus();
    // Alt+Down opens the drive list's popup.
    QTest::keyClick(window->driveList, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The first Escape only closes the popup; the window must stay open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window->isVisible());
    // With no popup open, Escape closes the picker itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
}

void TestPickerWindow::pickingByKeys()
{
    // Blocks of three colours side by side; the arrow keys move the marked
    // point from the middle of the shown part, Shift ten pixels at a time.
    const QImage blocks = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    QVERIFY(!writeFixture(u"keys.bmp"_qs, blocks, "bmp").isEmpty());
    chooseFile(u"keys.bmp"_qs);
    PictureBox *box = picker()->pictureBox;
    // The picture box must be reachable with Tab, or picking by keys would need a mouse first.
    QCOMPARE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    box->setFocus();
    // The three blocks make a 192×48 picture, and the box takes its picture's size. The marked
    // point starts at the centre of the part of the box that can be seen.
    const QPoint start = box->visibleRegion().boundingRect().center();
    QTest::keyClick(box, Qt::Key_Right);
    const QPoint at = start + QPoint(1, 0);
    const QColor colour = blocks.pixelColor(at);
    MixerWindow *mixer = m_windows->mixer();
    QCOMPARE(mixer->colourBars[0]->value(), colour.red());
    QCOMPARE(mixer->colourBars[1]->value(), colour.green());
    QCOMPARE(mixer->colourBars[2]->value(), colour.blue());

    // Down to the first block's column by Shift+Left: the point stays in the
    // picture at its left edge.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(mixer->colourNumberLabel->text(), u"FF0000"_qs);
    QCOMPARE(mixer->colourBars[2]->value(), 255);
}

void TestPickerWindow::mixerReopened()
{
    QVERIFY(!writeFixture(u"blocks.bmp"_qs, testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight), "bmp")
                 .isEmpty());
    chooseFile(u"blocks.bmp"_qs);
    // The blue bar is moved to 200 before closing, so the test can tell a fresh mixer apart from
    // one that kept its old state.
    m_windows->mixer()->colourBars[2]->setValue(200);
    m_windows->mixer()->close();
    // Closing the mixer clears the pointer m_windows holds; the picker stays open on its own.
    QVERIFY(!m_windows->mixer());
    QVERIFY(picker()->isVisible());

    // (138, 10) lies in the third, red block at 0xDE0000. Picking there must open a new mixer.
    testgui::pointAt(picker()->pictureBox, QPoint(kBlockWidth * 2 + 10, 10));
    MixerWindow *mixer = m_windows->mixer();
    QVERIFY(mixer);
    QVERIFY(QTest::qWaitForWindowExposed(mixer));
    QCOMPARE(mixer->colourNumberLabel->text(), u"DE"_qs);
    QCOMPARE(mixer->colourBars[0]->value(), 0xDE);
    QCOMPARE(mixer->colourBars[1]->value(), 0);
    // Opened afresh: the blue bar starts at 0, so it did not change and its
    // label reads the 0 it started with.
    QCOMPARE(mixer->colourBars[2]->value(), 0);
    QCOMPARE(mixer->valueLabels[2]->text(), u"0"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(0xDE, 0, 0));

    testgui::pointAt(picker()->pictureBox, QPoint(10, 10));
    // Picking while the mixer is open reuses the same mixer rather than opening another one.
    QCOMPARE(m_windows->mixer(), mixer);
    QCOMPARE(mixer->colourNumberLabel->text(), u"FF0000"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(0, 0, 0xFF));
}

void TestPickerWindow::damagedFile()
{
    const QImage good = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    QVERIFY(!writeFixture(u"a-good.gif"_qs, good, "gif").isEmpty());
    // A GIF whose colour table and image data are overwritten by noise.
    QByteArray gif = testfiles::gif(good);
    // The first 13 bytes are kept. In a GIF these are the 6-byte signature and the 7-byte screen
    // descriptor, so the file still begins like a GIF. The formula gives the same noise on every
    // run.
    for (qsizetype i = 13; i < gif.size(); ++i)
        gif[i] = char((i * 37) ^ 0xA5);
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"b-damaged.gif"_qs), gif));
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"c-text.jpg"_qs), "no picture here"));

    chooseFile(u"a-good.gif"_qs);
    // Each bad file must raise exactly one message, naming that file, while the good picture
    // chosen before it stays loaded.
    for (const QString &bad : {u"b-damaged.gif"_qs, u"c-text.jpg"_qs}) {
        m_messages.clear();
        chooseFile(bad);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, u"Veskalind"_qs);
        QVERIFY2(m_messages[0].text.contains(bad), qPrintable(m_messages[0].text));
        // The picture shown before stays, and picking still works on it.
        QCOMPARE(picker()->pictureBox->size(), good.size());
        QCOMPARE(shownColour(picker()->pictureBox, QPoint(kBlockWidth + 5, 5)), kBlocks[1]);
        // (70, 6) lies in the second block, 0xDEBC0A, which reads as "ABCDE".
        testgui::pointAt(picker()->pictureBox, QPoint(kBlockWidth + 6, 6));
        QCOMPARE(m_windows->mixer()->colourNumberLabel->text(), u"ABCDE"_qs);
    }
}

void TestPickerWindow::largePictureClipped()
{
    QImage big(900, 700, QImage::Format_RGB32);
    big.fill(QColor(0x10, 0x20, 0x30));
    QVERIFY(!writeFixture(u"big.bmp"_qs, big, "bmp").isEmpty());
    const QSize before = picker()->size();
    chooseFile(u"big.bmp"_qs);
    QCOMPARE(picker()->pictureBox->size(), QSize(900, 700));
    QCOMPARE(picker()->size(), before);
    // Every scroll bar in the picker belongs to one of the three lists. So the 900×700 picture is
    // cut off at the window's edge rather than scrolled, and the window keeps its size.
    QVERIFY(picker()->findChildren<QScrollBar *>().size()
            == picker()->folderList->findChildren<QScrollBar *>().size()
                + picker()->fileList->findChildren<QScrollBar *>().size()
                + picker()->driveList->findChildren<QScrollBar *>().size());
    testgui::pointAt(picker()->pictureBox, QPoint(300, 200));
    // (0x10,0x20,0x30) gives 0x10 + 0x2000 + 0x300000 = 0x302010.
    QCOMPARE(m_windows->mixer()->colourNumberLabel->text(), u"302010"_qs);
}

void TestPickerWindow::folderNavigation()
{
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(u"inside"_qs));
    QVERIFY(dir.mkdir(u"vanishing"_qs));
    QVERIFY(testfiles::writeImage(testfiles::blocks(kBlocks, 8, 8), dir.filePath(u"inside/p.gif"_qs), "gif"));
    FolderList *list = picker()->folderList;
    QVERIFY(list->setPath(m_dir->path()));
    // The top folder holds only the two subfolders, so no file is listed there.
    QCOMPARE(picker()->fileList->count(), 0);

    // Finds the folder entry named exactly name at any depth. Returns null unless exactly one
    // entry matches.
    auto itemNamed = [list](const QString &name) {
        const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found[0] : nullptr;
    };
    // Scrolls the item into view so its centre is inside the viewport. A single click selects it
    // before the double click.
    auto doubleClick = [list](QTreeWidgetItem *item) {
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };

    // A folder that is gone by the time it is chosen: the message, and the
    // lists stay where they were.
    QTreeWidgetItem *vanishing = itemNamed(u"vanishing"_qs);
    QVERIFY(vanishing);
    // The folder is removed after the list has shown it, so its entry is still there to be chosen.
    QVERIFY(dir.rmdir(u"vanishing"_qs));
    doubleClick(vanishing);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, u"ファイルがありません｡再度設定してください"_qs);
    // The path stays at the folder the list showed before the failed choice.
    QCOMPARE(list->path(), m_dir->path());

    QTreeWidgetItem *inside = itemNamed(u"inside"_qs);
    QVERIFY(inside);
    doubleClick(inside);
    QCOMPARE(list->path(), dir.filePath(u"inside"_qs));
    QCOMPARE(picker()->fileList->count(), 1);
    QCOMPARE(picker()->fileList->item(0)->text(), u"p.gif"_qs);
}

void TestPickerWindow::driveFailure_data()
{
    QTest::addColumn<bool>("plainFolder");
    QTest::newRow("drive gone") << false;
    QTest::newRow("medium removed, folder left") << true;
}

void TestPickerWindow::driveFailure()
{
    QFETCH(bool, plainFolder);
    // One row uses a path that does not exist. The other uses the existing temporary folder as a
    // drive root. Both rows expect the same failure.
    const QString bad = plainFolder ? m_dir->path() : m_dir->filePath(u"no-such-mount"_qs);
    // Only two drives are listed, the root and the bad one, so index 1 selects the bad one.
    picker()->setDrives({{u"/"_qs, u"/"_qs}, {bad, bad}});
    QVERIFY(picker()->folderList->setPath(m_dir->path()));

    // Choosing the bad drive brings up one message box with no icon.
    picker()->driveList->setCurrentIndex(1);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, u"Veskalind"_qs);
    QCOMPARE(m_messages[0].text, u"ファイルがありません｡再度設定してください"_qs);
    QCOMPARE(m_messages[0].icon, common::MessageIcon::None);
    // Back on the root drive, and the folder list with it.
    QCOMPARE(picker()->driveList->currentIndex(), 0);
    QCOMPARE(picker()->folderList->path(), u"/"_qs);
}

QTEST_MAIN(TestPickerWindow)
#include "tst_pickerwindow.moc"
