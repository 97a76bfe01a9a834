// The picker window: the drive, folder and file lists, pictures shown from
// real files in the three formats, the picking step that drives the mixer
// (reopening a closed one), damaged files and the failure path of drives
// and folders. Also run on a 1.5-times scaled screen, where the colour
// picked must still be that of the picture pixel under the pointer.

#include "colourlab/form2.h"
#include "colourlab/form5.h"
#include "guihelpers.h"
#include "imagefiles.h"
#include "colourlab/lists.h"
#include "colourlab/windows.h"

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

// A spot on the mixer surface clear of every control, as in the mixer tests.
constexpr QPoint kMixerSpot(40, 40);
// Block colours from left to right. In the label's form, red + 256·green + 65536·blue: (0, 0,
// 0xFF) gives "FF0000", (0xDE, 0xBC, 0x0A) gives "ABCDE" with no leading zero, and (0xDE, 0, 0)
// gives "DE".
const QList<QColor> kBlocks{QColor(0x00, 0x00, 0xFF), QColor(0xDE, 0xBC, 0x0A), QColor(0xDE, 0x00, 0x00)};
constexpr int kBlockWidth = 64;
constexpr int kBlockHeight = 48;

// Columns one pixel wide, each its own colour.
QImage stripes()
{
    // Column x is (5x, 255 − 5x, 0 or 255), so x = 8 gives (40, 215, 0) and the label "D728".
    // Width 48 keeps 5·47 = 235 inside 0..255, and blue alternates so that neighbours also differ
    // in that channel.
    QImage image(48, 16, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(x, y, QColor(x * 5, 255 - x * 5, x % 2 ? 255 : 0));
    }
    return image;
}

} // namespace

// Each test gets new windows and a new temporary folder, and its message boxes are captured.
class TestPicker final : public QObject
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
    void mixerReopened();
    void damagedFile();
    void largePictureClipped();
    void folderNavigation();
    void driveFailure_data();
    void driveFailure();

private:
    Form5 *picker() const { return m_windows->picker(); }
    void chooseFile(const QString &name);
    QString writeFixture(const QString &name, const QImage &image, const QByteArray &format);

    std::unique_ptr<Windows> m_windows;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Every message box shown during the test, collected by the sink that init installs.
    QList<common::MessageRecord> m_messages;
    // HOME as it was at start. startState rewrites it, so cleanup restores it after each test.
    QByteArray m_home;
};

void TestPicker::initTestCase()
{
    m_home = qgetenv("HOME");
}

void TestPicker::init()
{
    m_messages.clear();
    // The sink is installed before the windows exist, so messages raised while they are created
    // are recorded too.
    common::setMessageBoxSink([this](const common::MessageRecord &m) { m_messages.append(m); });
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_windows = std::make_unique<Windows>();
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->showMixer()));
    // Both windows are shown, because picking in the picker drives the mixer.
    QVERIFY(QTest::qWaitForWindowExposed(&m_windows->showPicker()));
}

void TestPicker::cleanup()
{
    // The windows go first, then the temporary folder, and the sink is cleared last.
    m_windows.reset();
    m_dir.reset();
    common::setMessageBoxSink({});
    qputenv("HOME", m_home);
}

QString TestPicker::writeFixture(const QString &name, const QImage &image, const QByteArray &format)
{
    // Returns the written file's path, or an empty string when writing fails. Callers treat an
    // empty result as failure.
    const QString path = m_dir->filePath(name);
    if (!testfiles::writeImage(image, path, format))
        return {};
    return path;
}

void TestPicker::chooseFile(const QString &name)
{
    // Pointing the folder list at the temporary folder refills the file list, where exactly one
    // item must match the name.
    QVERIFY(picker()->Dir1->setPath(m_dir->path()));
    const QList<QListWidgetItem *> items = picker()->File1->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QListWidget *list = picker()->File1;
    // The item is scrolled into view first, since a click outside the viewport would miss.
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    QCOMPARE(list->currentItem(), items[0]);
}

void TestPicker::startState_data()
{
    QTest::addColumn<bool>("hasPictures");
    QTest::newRow("Pictures folder") << true;
    QTest::newRow("no Pictures folder") << false;
}

// HOME points at a fresh temporary folder. A reopened picker starts in its Pictures folder when
// that exists, and otherwise in HOME itself.
void TestPicker::startState()
{
    QFETCH(bool, hasPictures);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (hasPictures)
        QVERIFY(QDir(home.path()).mkdir(u"Pictures"_qs));
    qputenv("HOME", QFile::encodeName(home.path()));
    // The start folder is read when the picker is shown anew, so it is closed and shown again
    // after HOME changes.
    picker()->close();
    Form5 &form = m_windows->showPicker();

    QCOMPARE(form.windowTitle(), u"Drubenor"_qs);
    QCOMPARE(form.size(), QSize(482, 282));
    QCOMPARE(form.Dir1->path(), hasPictures ? home.filePath(u"Pictures"_qs) : home.path());
    QCOMPARE(form.drives().first().rootPath, u"/"_qs);
    QCOMPARE(form.Drive1->count(), form.drives().size());
    // The 640×480 box at (128, 8) is larger than the 482×282 window, so only part of it is
    // visible.
    QCOMPARE(form.Picture1->size(), QSize(640, 480));
    QCOMPARE(form.Picture1->pos(), QPoint(128, 8));
    // The start picture is a sky, not the box's red background.
    const QColor sky = shownColour(form.Picture1, QPoint(100, 100));
    // The grabbed colour's name is printed if the check fails.
    QVERIFY2(sky.blue() > sky.red(), qPrintable(sky.name()));
}

void TestPicker::fileList()
{
    const QImage image = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    QVERIFY(!writeFixture(u"PHOTO.JPG"_qs, image, "jpeg").isEmpty());
    QVERIFY(!writeFixture(u"photojpg"_qs, image, "jpeg").isEmpty());
    QVERIFY(!writeFixture(u"x.bmp"_qs, image, "bmp").isEmpty());
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"notes.txt"_qs), "text"));

    QVERIFY(picker()->Dir1->setPath(m_dir->path()));
    QStringList listed;
    for (int i = 0; i < picker()->File1->count(); ++i)
        listed << picker()->File1->item(i)->text();
    // Only picture files are listed, in this order. The text file is left out, while "photojpg"
    // appears even though it has no dot before "jpg".
    QCOMPARE(listed, QStringList({u"PHOTO.JPG"_qs, u"photojpg"_qs, u"x.bmp"_qs}));

    // The name without a dot can be chosen and shows its picture.
    chooseFile(u"photojpg"_qs);
    QCOMPARE(picker()->Picture1->size(), image.size());
    // JPEG loses detail, so the block colour is compared within a tolerance of 2.
    QVERIFY(testgui::nearColour(shownColour(picker()->Picture1, QPoint(32, 24)), kBlocks[0], 2));
    QVERIFY(m_messages.isEmpty());
}

void TestPicker::picking_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QColor>("colour");

    const QImage blocks = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    const QStringList hex{u"FF0000"_qs, u"ABCDE"_qs, u"DE"_qs};
    // Each block row picks its block's middle: block i has its centre at x = 64·i + 32, y = 24.
    for (const QByteArray &format : {QByteArray("bmp"), QByteArray("jpeg"), QByteArray("gif")}) {
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s %s", format.constData(), qPrintable(kBlocks[i].name()))
                << format << blocks << QPoint(kBlockWidth * i + kBlockWidth / 2, kBlockHeight / 2) << hex[i]
                << kBlocks[i];
        }
    }
    // Neighbouring pixels differ: only the pixel itself gives its colour.
    const QImage lines = stripes();
    // Only BMP and GIF are used for the stripes, since JPEG loss would blur one-pixel columns into
    // their neighbours.
    for (int x : {8, 20, 34}) {
        const QColor c = lines.pixelColor(x, 0);
        const QString h = QString::number(c.red() + 256 * c.green() + 65536 * c.blue(), 16).toUpper();
        QTest::addRow("bmp stripe %d", x) << QByteArray("bmp") << lines << QPoint(x, 8) << h << c;
        QTest::addRow("gif stripe %d", x) << QByteArray("gif") << lines << QPoint(x, 8) << h << c;
    }
}

void TestPicker::picking()
{
    QFETCH(QByteArray, format);
    QFETCH(QImage, image);
    QFETCH(QPoint, pos);
    QFETCH(QString, hex);
    QFETCH(QColor, colour);
    // The jpeg format is saved with a jpg extension; other format names serve as the extension as
    // they are.
    const QString name = u"fixture."_qs + QString::fromLatin1(format == "jpeg" ? "jpg" : format);
    const QString path = writeFixture(name, image, format);
    QVERIFY(!path.isEmpty());
    // JPEG is lossy even at quality 100 (pure blue comes back as #0000FE):
    // the colour expected is the one the file decodes to, near the one meant.
    const QColor decoded = QImage(path).pixelColor(pos);
    if (format == "jpeg") {
        QVERIFY2(testgui::nearColour(decoded, colour, 2), qPrintable(decoded.name()));
        colour = decoded;
        // The expected colour and hex become those of the decoded pixel, so the check tests
        // picking, not the JPEG encoder.
        hex = QString::number(colour.red() + 256 * colour.green() + 65536 * colour.blue(), 16).toUpper();
    } else {
        QCOMPARE(decoded, colour);
    }
    chooseFile(name);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(picker()->Picture1->size(), image.size());

    // Hovering over the picture is enough to pick; no click is needed.
    testgui::pointAt(picker()->Picture1, pos);
    Form2 *mixer = m_windows->mixer();
    QVERIFY(mixer);
    QCOMPARE(mixer->Label16->text(), hex);
    QCOMPARE(mixer->HScroll1->value(), colour.red());
    QCOMPARE(mixer->HScroll2->value(), colour.green());
    QCOMPARE(mixer->HScroll3->value(), colour.blue());
    QCOMPARE(shownColour(mixer, kMixerSpot), colour);
    // The hex label text is drawn in the inverse of the picked colour.
    QVERIFY(showsColour(mixer->Label16, QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue())));
}

void TestPicker::pointerOutsidePicture()
{
    // While a button is held the pointer keeps reporting beyond the picture.
    testgui::moveWithButtons(picker()->Picture1, QPointF(-6, 10), Qt::LeftButton);
    Form2 *mixer = m_windows->mixer();
    // Six pixels left of the picture the mixer still gets a report: an eight-digit label, every
    // bar at 255 and a white surface with black label text.
    QCOMPARE(mixer->Label16->text(), u"FFFFFFFF"_qs);
    QCOMPARE(mixer->HScroll1->value(), 255);
    QCOMPARE(mixer->HScroll2->value(), 255);
    QCOMPARE(mixer->HScroll3->value(), 255);
    QCOMPARE(mixer->Label13->text(), u"255"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(Qt::white));
    QVERIFY(showsColour(mixer->Label16, QColor(Qt::black)));
}

void TestPicker::pickingByKeys()
{
    // Blocks of three colours side by side; the arrow keys move the marked
    // point from the middle of the shown part, Shift ten pixels at a time.
    const QImage blocks = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    QVERIFY(!writeFixture(u"keys.bmp"_qs, blocks, "bmp").isEmpty());
    chooseFile(u"keys.bmp"_qs);
    PictureBox *box = picker()->Picture1;
    QCOMPARE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    box->setFocus();
    // Keyboard picking starts from the centre of the part of the picture that is visible.
    const QPoint start = box->visibleRegion().boundingRect().center();
    QTest::keyClick(box, Qt::Key_Right);
    const QPoint at = start + QPoint(1, 0);
    // The expected colour comes straight from the source image, because picture coordinates match
    // image pixels one to one.
    const QColor colour = blocks.pixelColor(at);
    Form2 *mixer = m_windows->mixer();
    QCOMPARE(mixer->HScroll1->value(), colour.red());
    QCOMPARE(mixer->HScroll2->value(), colour.green());
    QCOMPARE(mixer->HScroll3->value(), colour.blue());

    // Down to the first block's column by Shift+Left: the point stays in the
    // picture at its left edge.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    // Thirty Shift+Left presses cover up to 300 pixels, more than the centre is from the left
    // edge. The point stops at the edge in the first block, which is blue: "FF0000" with the blue
    // bar at 255.
    QCOMPARE(mixer->Label16->text(), u"FF0000"_qs);
    QCOMPARE(mixer->HScroll3->value(), 255);
}

void TestPicker::mixerReopened()
{
    QVERIFY(!writeFixture(u"blocks.bmp"_qs, testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight), "bmp")
                 .isEmpty());
    chooseFile(u"blocks.bmp"_qs);
    // Blue is set to 200 before closing, so a reopened mixer can be told apart from the old one.
    m_windows->mixer()->HScroll3->setValue(200);
    m_windows->mixer()->close();
    QVERIFY(!m_windows->mixer());
    QVERIFY(picker()->isVisible());

    // With no mixer open, picking creates and shows a new one. x = 138 falls in the third block,
    // which is (0xDE, 0, 0).
    testgui::pointAt(picker()->Picture1, QPoint(kBlockWidth * 2 + 10, 10));
    Form2 *mixer = m_windows->mixer();
    QVERIFY(mixer);
    QVERIFY(QTest::qWaitForWindowExposed(mixer));
    QCOMPARE(mixer->Label16->text(), u"DE"_qs);
    QCOMPARE(mixer->HScroll1->value(), 0xDE);
    QCOMPARE(mixer->HScroll2->value(), 0);
    // Newly loaded: the blue bar starts at 0, so it did not change and its
    // label reads the load-time 0.
    QCOMPARE(mixer->HScroll3->value(), 0);
    QCOMPARE(mixer->Label15->text(), u"0"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(0xDE, 0, 0));

    testgui::pointAt(picker()->Picture1, QPoint(10, 10));
    // A second pick reuses the open mixer instead of creating another.
    QCOMPARE(m_windows->mixer(), mixer);
    QCOMPARE(mixer->Label16->text(), u"FF0000"_qs);
    QCOMPARE(shownColour(mixer, kMixerSpot), QColor(0, 0, 0xFF));
}

void TestPicker::damagedFile()
{
    const QImage good = testfiles::blocks(kBlocks, kBlockWidth, kBlockHeight);
    QVERIFY(!writeFixture(u"a-good.gif"_qs, good, "gif").isEmpty());
    // A GIF whose colour table and image data are overwritten by noise.
    QByteArray gif = testfiles::gif(good);
    // Keeps the first 13 bytes, the GIF header and logical screen descriptor, so the file still
    // begins as a GIF. Every later byte is replaced by a pattern computed from its position.
    for (qsizetype i = 13; i < gif.size(); ++i)
        gif[i] = char((i * 37) ^ 0xA5);
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"b-damaged.gif"_qs), gif));
    QVERIFY(testfiles::writeBytes(m_dir->filePath(u"c-text.jpg"_qs), "no picture here"));

    // A good picture is loaded first, so the test can check that it survives each bad file.
    chooseFile(u"a-good.gif"_qs);
    for (const QString &bad : {u"b-damaged.gif"_qs, u"c-text.jpg"_qs}) {
        m_messages.clear();
        chooseFile(bad);
        // Each bad file gives exactly one message, and that message contains the file's name.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages[0].title, u"Veskalind"_qs);
        QVERIFY2(m_messages[0].text.contains(bad), qPrintable(m_messages[0].text));
        // The picture shown before stays, and picking still works on it.
        QCOMPARE(picker()->Picture1->size(), good.size());
        QCOMPARE(shownColour(picker()->Picture1, QPoint(kBlockWidth + 5, 5)), kBlocks[1]);
        testgui::pointAt(picker()->Picture1, QPoint(kBlockWidth + 6, 6));
        // x = 70 lies in block 1, (0xDE, 0xBC, 0x0A), whose label is "ABCDE".
        QCOMPARE(m_windows->mixer()->Label16->text(), u"ABCDE"_qs);
    }
}

void TestPicker::largePictureClipped()
{
    QImage big(900, 700, QImage::Format_RGB32);
    big.fill(QColor(0x10, 0x20, 0x30));
    QVERIFY(!writeFixture(u"big.bmp"_qs, big, "bmp").isEmpty());
    const QSize before = picker()->size();
    chooseFile(u"big.bmp"_qs);
    QCOMPARE(picker()->Picture1->size(), QSize(900, 700));
    // The window keeps its size and gains no scroll bars beyond those inside the three lists, so
    // the large picture is clipped, not scrolled.
    QCOMPARE(picker()->size(), before);
    QVERIFY(picker()->findChildren<QScrollBar *>().size()
            == picker()->Dir1->findChildren<QScrollBar *>().size()
                + picker()->File1->findChildren<QScrollBar *>().size()
                + picker()->Drive1->findChildren<QScrollBar *>().size());
    testgui::pointAt(picker()->Picture1, QPoint(300, 200));
    // The fill is (0x10, 0x20, 0x30), and 0x10 + 0x20·256 + 0x30·65536 = 0x302010.
    QCOMPARE(m_windows->mixer()->Label16->text(), u"302010"_qs);
}

void TestPicker::folderNavigation()
{
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(u"inside"_qs));
    QVERIFY(dir.mkdir(u"vanishing"_qs));
    QVERIFY(testfiles::writeImage(testfiles::blocks(kBlocks, 8, 8), dir.filePath(u"inside/p.gif"_qs), "gif"));
    FolderList *list = picker()->Dir1;
    QVERIFY(list->setPath(m_dir->path()));
    // The temporary folder holds only sub-folders, so the file list starts empty.
    QCOMPARE(picker()->File1->count(), 0);

    auto itemNamed = [list](const QString &name) {
        // Searches the whole tree for an exact name and returns the item only when exactly one
        // matches, otherwise null.
        const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found[0] : nullptr;
    };
    // A click selects the item and the double-click then enters it, as a user would do.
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
    // The folder is removed after the list was filled, so its item stays while its path is gone.
    QVERIFY(dir.rmdir(u"vanishing"_qs));
    doubleClick(vanishing);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, u"ファイルがありません｡再度設定してください"_qs);
    // After the message the folder list is still at the temporary folder.
    QCOMPARE(list->path(), m_dir->path());

    QTreeWidgetItem *inside = itemNamed(u"inside"_qs);
    QVERIFY(inside);
    doubleClick(inside);
    // Entering the folder moves the list there and refills the file list with the one GIF inside.
    QCOMPARE(list->path(), dir.filePath(u"inside"_qs));
    QCOMPARE(picker()->File1->count(), 1);
    QCOMPARE(picker()->File1->item(0)->text(), u"p.gif"_qs);
}

void TestPicker::driveFailure_data()
{
    QTest::addColumn<bool>("plainFolder");
    QTest::newRow("drive gone") << false;
    QTest::newRow("medium removed, folder left") << true;
}

void TestPicker::driveFailure()
{
    QFETCH(bool, plainFolder);
    // The second drive root is either a path that does not exist or an existing plain folder; both
    // rows expect the same rejection.
    const QString bad = plainFolder ? m_dir->path() : m_dir->filePath(u"no-such-mount"_qs);
    // Two drives, the root and the bad one, each given as a pair of equal strings.
    picker()->setDrives({{u"/"_qs, u"/"_qs}, {bad, bad}});
    QVERIFY(picker()->Dir1->setPath(m_dir->path()));

    // Choosing the bad drive triggers the check at once.
    picker()->Drive1->setCurrentIndex(1);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].title, u"Veskalind"_qs);
    QCOMPARE(m_messages[0].text, u"ファイルがありません｡再度設定してください"_qs);
    // The message is shown without an icon.
    QCOMPARE(m_messages[0].icon, common::MessageIcon::None);
    // Back on the root drive, and the folder list with it.
    QCOMPARE(picker()->Drive1->currentIndex(), 0);
    // After the failure the drive box returns to the root drive and the folder list moves to "/".
    QCOMPARE(picker()->Dir1->path(), u"/"_qs);
}

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
