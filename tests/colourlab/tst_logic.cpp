// The colour lab's logic without windows: colour numbers and their hex text,
// the picker's file pattern and lists, the drive list, the pixel under the
// pointer and picture loading.

#include "colourlab/browsing.h"
#include "colourlab/colours.h"
#include "imagefiles.h"
#include "colourlab/picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace veskalind;

Q_DECLARE_METATYPE(veskalind::Mount)

class TestLogic final : public QObject
{
    Q_OBJECT
private slots:
    void hexTextOfColour_data();
    void hexTextOfColour();
    void patternMatch_data();
    void patternMatch();
    void filesOfFolder();
    void foldersOfFolder();
    void drives_data();
    void drives();
    void driveOfFolder_data();
    void driveOfFolder();
    void vanishedDrive();
    void pixelUnderPointer_data();
    void pixelUnderPointer();
    void loadsPictures_data();
    void loadsPictures();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void photoTurnedUpright();

private:
    // One temporary folder shared by every slot of this object and removed with it. loadsPictures,
    // rejectsBadFiles and photoTurnedUpright write into it under file names that differ from row
    // to row.
    QTemporaryDir m_dir;
};

void TestLogic::hexTextOfColour_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");
    // The hex text writes blue as the most significant part and drops leading zeros: #DEBC0A is
    // 0x0ABCDE, shown as "ABCDE", and black is "0".
    QTest::newRow("black") << 0 << 0 << 0 << "0";
    QTest::newRow("pure red") << 255 << 0 << 0 << "FF";
    QTest::newRow("pure blue") << 0 << 0 << 255 << "FF0000";
    QTest::newRow("#DEBC0A") << 0xDE << 0xBC << 0x0A << "ABCDE";
    QTest::newRow("#DE0000") << 0xDE << 0 << 0 << "DE";
    QTest::newRow("white") << 255 << 255 << 255 << "FFFFFF";
    QTest::newRow("leading zero dropped") << 0x0A << 0x01 << 0 << "10A";
}

void TestLogic::hexTextOfColour()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);
    // Checks a round trip: the number from components equals the number from a QColor, and each
    // component comes back out of the number.
    const std::int32_t number = colourNumber(red, green, blue);
    QCOMPARE(hexText(number), hex);
    QCOMPARE(colourNumber(QColor(red, green, blue)), number);
    QCOMPARE(redOf(number), red);
    QCOMPARE(greenOf(number), green);
    QCOMPARE(blueOf(number), blue);
}

void TestLogic::patternMatch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");
    // The rows show that case is ignored, that names ending in "jpg" match even without a dot, and
    // that bmp and gif need a dot before them ("picbmp" and "pic-gif" fail). Only the end of the
    // name counts.
    QTest::newRow("upper-case JPEG") << "PHOTO.JPG" << true;
    QTest::newRow("jpg without a dot") << "photojpg" << true;
    QTest::newRow("just jpg") << "jpg" << true;
    QTest::newRow("bitmap") << "pic.bmp" << true;
    QTest::newRow("mixed-case bitmap") << "Pic.Bmp" << true;
    QTest::newRow("gif") << "anim.GIF" << true;
    QTest::newRow("dot only bmp") << ".bmp" << true;
    QTest::newRow("text") << "notes.txt" << false;
    QTest::newRow("jpeg spelling") << "photo.jpeg" << false;
    QTest::newRow("bmp without a dot") << "picbmp" << false;
    QTest::newRow("bmp inside the name") << "pic.bmp.txt" << false;
    QTest::newRow("gif with a dash") << "pic-gif" << false;
    QTest::newRow("empty") << "" << false;
    // Only the pattern's wildcards are wildcards; in a name they are
    // ordinary characters.
    QTest::newRow("star in the name") << "*photo.jpg" << true;
    QTest::newRow("star before jpg") << "*jpg" << true;
    QTest::newRow("star inside the name") << "a*b.gif" << true;
    QTest::newRow("question mark in the name") << "?.bmp" << true;
    QTest::newRow("star in a text name") << "*.txt" << false;
}

void TestLogic::patternMatch()
{
    QFETCH(QString, name);
    QFETCH(bool, listed);
    // The same kPicturePattern drives the file list in filesOfFolder.
    QCOMPARE(matchesPattern(name, kPicturePattern), listed);
}

void TestLogic::filesOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The files hold one byte each, so matching goes by name only. ".hidden.jpg" and the folder
    // "folder.jpg" both match the pattern but are expected to be left out.
    for (const QString &name : {u"PHOTO.JPG"_qs, u"photojpg"_qs, u"pic.bmp"_qs, u"notes.txt"_qs,
                                u".hidden.jpg"_qs, u"b.gif"_qs, u"*photo.jpg"_qs})
        QVERIFY(testfiles::writeBytes(dir.filePath(name), "x"));
    QVERIFY(QDir(dir.path()).mkdir(u"folder.jpg"_qs));

    // Here matchingFiles takes a QString path and returns plain names, sorted case-insensitively
    // with '*' ahead of letters. A missing folder gives an empty list.
    QCOMPARE(matchingFiles(dir.path(), kPicturePattern),
             QStringList({u"*photo.jpg"_qs, u"b.gif"_qs, u"PHOTO.JPG"_qs, u"photojpg"_qs, u"pic.bmp"_qs}));
    QCOMPARE(matchingFiles(dir.filePath(u"gone"_qs), kPicturePattern), QStringList());
}

void TestLogic::foldersOfFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir d(dir.path());
    for (const QString &name : {u"beta"_qs, u"Alpha"_qs, u".cache"_qs, u"gamma"_qs})
        QVERIFY(d.mkdir(name));
    QVERIFY(testfiles::writeBytes(dir.filePath(u"file"_qs), "x"));
    // ".cache" and the plain file are left out, and "Alpha" sorts before "beta" despite its
    // capital.
    QCOMPARE(subFolders(dir.path()), QStringList({u"Alpha"_qs, u"beta"_qs, u"gamma"_qs}));
    QVERIFY(isBrowsableFolder(dir.path()));
    QVERIFY(!isBrowsableFolder(dir.filePath(u"file"_qs)));
    QVERIFY(!isBrowsableFolder(dir.filePath(u"gone"_qs)));
}

void TestLogic::drives_data()
{
    QTest::addColumn<QList<Mount>>("mounts");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QStringList>("captions");

    // "/" is always listed and always first. Other mounts follow in path order, and a label shows
    // in brackets after the path.
    QTest::newRow("root only, even when not reported") << QList<Mount>{} << QStringList{u"/"_qs}
                                                       << QStringList{u"/"_qs};
    QTest::newRow("root first, others sorted, labels shown")
        << QList<Mount>{{u"/media/u/USB"_qs, u"USB"_qs, u"vfat"_qs, true},
                        {u"/"_qs, {}, u"ext4"_qs, true},
                        {u"/home"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/home"_qs, u"/media/u/USB"_qs}
        << QStringList{u"/"_qs, u"/home"_qs, u"/media/u/USB [USB]"_qs};
    // /boot/efi is dropped although vfat is kept elsewhere, so the path counts as well as the
    // file-system type. The mount whose last field is false is dropped too.
    QTest::newRow("system and virtual file systems left out")
        << QList<Mount>{{u"/proc"_qs, {}, u"proc"_qs, true},
                        {u"/sys/fs/cgroup"_qs, {}, u"cgroup2"_qs, true},
                        {u"/dev/shm"_qs, {}, u"tmpfs"_qs, true},
                        {u"/run/user/1000"_qs, {}, u"tmpfs"_qs, true},
                        {u"/boot/efi"_qs, {}, u"vfat"_qs, true},
                        {u"/snap/core/1"_qs, {}, u"squashfs"_qs, true},
                        {u"/etc/hosts"_qs, {}, u"ext4"_qs, false},
                        {u"/mnt/data"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/mnt/data"_qs} << QStringList{u"/"_qs, u"/mnt/data"_qs};
    QTest::newRow("removable media below /run/media kept")
        << QList<Mount>{{u"/run/media/u/CARD"_qs, {}, u"exfat"_qs, true}}
        << QStringList{u"/"_qs, u"/run/media/u/CARD"_qs} << QStringList{u"/"_qs, u"/run/media/u/CARD"_qs};
    // A trailing slash does not make "/work/" a second drive.
    QTest::newRow("unbrowsable and duplicate mounts left out")
        << QList<Mount>{{u"/media/locked"_qs, {}, u"ext4"_qs, false},
                        {u"/work"_qs, {}, u"ext4"_qs, true},
                        {u"/work/"_qs, {}, u"ext4"_qs, true}}
        << QStringList{u"/"_qs, u"/work"_qs} << QStringList{u"/"_qs, u"/work"_qs};
}

void TestLogic::drives()
{
    QFETCH(QList<Mount>, mounts);
    QFETCH(QStringList, roots);
    QFETCH(QStringList, captions);
    QStringList gotRoots, gotCaptions;
    for (const Drive &d : browsableDrives(mounts)) {
        gotRoots << d.rootPath;
        gotCaptions << d.caption;
    }
    QCOMPARE(gotRoots, roots);
    QCOMPARE(gotCaptions, captions);
}

void TestLogic::driveOfFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("index");
    QTest::newRow("on the root") << "/usr/share" << 0;
    QTest::newRow("on a mount") << "/home/u/Pictures" << 1;
    QTest::newRow("the mount itself") << "/home" << 1;
    // Roots match whole path components only: "/homework" is not on "/home". The deepest root that
    // contains the folder wins.
    QTest::newRow("a name that only starts alike") << "/homework" << 0;
    QTest::newRow("the deeper mount wins") << "/home/u/net/x" << 2;
}

void TestLogic::driveOfFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, index);
    const QList<Drive> list{{u"/"_qs, u"/"_qs}, {u"/home"_qs, u"/home"_qs}, {u"/home/u/net"_qs, u"/home/u/net"_qs}};
    QCOMPARE(driveIndexOf(list, folder), index);
}

void TestLogic::vanishedDrive()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The temporary folder exists but is not a mount point, so existence alone does not make a
    // drive ready.
    QVERIFY(driveIsReady(u"/"_qs));
    // A folder that is not a mount point of its own, as an unmounted medium
    // leaves behind, and a folder that is gone.
    QVERIFY(!driveIsReady(dir.path()));
    QVERIFY(!driveIsReady(dir.filePath(u"gone"_qs)));
}

void TestLogic::pixelUnderPointer_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QPoint>("pixel"); // (-1,-1) for outside

    // shown is the size the picture is displayed at, while the image stays 40 × 30. A position
    // maps to pos × 40 / shown.width() across and pos × 30 / shown.height() down, rounded down,
    // inside [0, 40) × [0, 30).
    const QSize image(40, 30);
    QTest::newRow("origin") << QPointF(0, 0) << image << QPoint(0, 0);
    QTest::newRow("fraction stays in its pixel") << QPointF(10.75, 3.5) << image << QPoint(10, 3);
    QTest::newRow("last pixel") << QPointF(39.99, 29.99) << image << QPoint(39, 29);
    QTest::newRow("right edge is outside") << QPointF(40, 5) << image << QPoint(-1, -1);
    QTest::newRow("bottom edge is outside") << QPointF(5, 30) << image << QPoint(-1, -1);
    // -0.5 is outside and is not cut to column 0, so negative positions are rejected before any
    // rounding toward zero.
    QTest::newRow("left of it") << QPointF(-0.5, 5) << image << QPoint(-1, -1);
    // At half size the scale is 2: (10.5, 7) becomes (21, 14).
    QTest::newRow("shown at half size") << QPointF(10.5, 7) << QSize(20, 15) << QPoint(21, 14);
    // At 1.5 times the scale is 2/3: 14.9 gives 9.93, which rounds down to 9, and 15.1 gives
    // 10.07, which rounds down to 10.
    QTest::newRow("shown at 1.5 times") << QPointF(14.9, 15.1) << QSize(60, 45) << QPoint(9, 10);
    // A position that is not a number is outside: it never reaches the
    // conversion to int (undefined behaviour the sanitizer build catches).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("x not a number") << QPointF(nan, 5) << image << QPoint(-1, -1);
    QTest::newRow("y not a number") << QPointF(5, nan) << image << QPoint(-1, -1);
    QTest::newRow("infinite") << QPointF(std::numeric_limits<double>::infinity(), 5) << image << QPoint(-1, -1);
}

void TestLogic::pixelUnderPointer()
{
    QFETCH(QPointF, pos);
    QFETCH(QSize, shown);
    QFETCH(QPoint, pixel);
    const auto got = imagePixelAt(pos, shown, QSize(40, 30));
    // An empty optional means outside, mapped to (-1, -1) so it compares with the pixel column.
    QCOMPARE(got.value_or(QPoint(-1, -1)), pixel);

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0x11, 0x22, 0x33));
    if (pixel.x() >= 0)
        image.setPixelColor(pixel, QColor(0xDE, 0xBC, 0x0A));
    QCOMPARE(colourNumberAt(image, pos, shown), pixel.x() >= 0 ? 0x0ABCDE : kNoColour);
}

void TestLogic::loadsPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap") << "a.bmp" << QByteArray("bmp");
    QTest::newRow("JPEG") << "a.jpg" << QByteArray("jpeg");
    QTest::newRow("GIF") << "a.gif" << QByteArray("gif");
    // In the last two rows the name's extension does not match the content, so the file's bytes,
    // not its name, must decide how it is decoded.
    QTest::newRow("JPEG named gif") << "b.gif" << QByteArray("jpeg");
    QTest::newRow("GIF with no extension") << "cjpg" << QByteArray("gif");
}

void TestLogic::loadsPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    // Two 32 × 32 blocks make a 64 × 32 image with blue on the left and #DEBC0A on the right. The
    // sample points (16, 16) and (48, 16) sit in the middle of each block, away from the edge that
    // JPEG blurs.
    const QImage source = testfiles::blocks({Qt::blue, QColor(0xDE, 0xBC, 0x0A)}, 32, 32);
    const QString path = m_dir.filePath(name);
    QVERIFY(testfiles::writeImage(source, path, format));
    const LoadedPicture loaded = loadPicture(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.image.size(), QSize(64, 32));
    // JPEG is lossy: what it decodes to, which is near the colour written.
    const QImage decoded(path);
    for (const QPoint p : {QPoint(16, 16), QPoint(48, 16)}) {
        QCOMPARE(loaded.image.pixelColor(p), decoded.pixelColor(p));
        // Only blue and red are checked against the source. JPEG may differ by up to 2 in each;
        // bitmap and GIF must match exactly.
        QVERIFY(qAbs(loaded.image.pixelColor(p).blue() - source.pixelColor(p).blue()) <= (format == "jpeg" ? 2 : 0));
        QVERIFY(qAbs(loaded.image.pixelColor(p).red() - source.pixelColor(p).red()) <= (format == "jpeg" ? 2 : 0));
    }
}

void TestLogic::rejectsBadFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    // Each QBuffer lives in its own braces, so it is closed and destroyed before the array it
    // filled is used.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        testfiles::blocks({Qt::blue, Qt::red}, 64, 64).save(&buffer, "JPEG", 100);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Qt decodes PNG, yet this row expects the file to be rejected, so the loader must not
        // accept everything Qt can read.
        testfiles::blocks({Qt::blue}, 8, 8).save(&buffer, "PNG");
    }
    // A bitmap header promising 30000 × 30000 pixels of 32 bits.
    QByteArray huge = QByteArray::fromHex("424d") + QByteArray::fromHex("36000000") + QByteArray(4, 0)
        + QByteArray::fromHex("36000000") + QByteArray::fromHex("28000000") + QByteArray::fromHex("30750000")
        + QByteArray::fromHex("30750000") + QByteArray::fromHex("01002000") + QByteArray(24, 0);

    QTest::newRow("empty") << "empty.jpg" << QByteArray();
    QTest::newRow("text behind the name") << "notes.bmp" << QByteArray("not a picture\r\n");
    QTest::newRow("PNG behind the name") << "shot.gif" << png;
    // Only the first third of a valid JPEG is kept, so the data ends partway through.
    QTest::newRow("JPEG cut short") << "cut.jpg" << jpeg.left(jpeg.size() / 3);
    QTest::newRow("bitmap too large to decode") << "huge.bmp" << huge;
    QTest::newRow("GIF header only") << "head.gif" << QByteArray("GIF89a");
}

void TestLogic::rejectsBadFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    QVERIFY(testfiles::writeBytes(path, bytes));
    const LoadedPicture loaded = loadPicture(path);
    // A failed load also leaves a null image, so nothing partial can be shown.
    QVERIFY(!loaded.ok());
    QVERIFY(loaded.image.isNull());
    // The error text must name the file and contain 画像, whatever the reason for the failure.
    QVERIFY2(loaded.error.contains(name), qPrintable(loaded.error));
    QVERIFY(loaded.error.contains(u"画像"_qs));
}

void TestLogic::photoTurnedUpright()
{
    // Stored lying on its side (orientation 6: turn 90° clockwise to view):
    // the left half, blue, becomes the top.
    const QImage stored = testfiles::blocks({Qt::blue, Qt::red}, 32, 32);
    const QString path = m_dir.filePath(u"side.jpg"_qs);
    // The JPEG is stored 64 × 32 with blue on the left and red on the right; orientation 6 is
    // added as its EXIF tag.
    QVERIFY(testfiles::writeBytes(path, testfiles::jpegWithOrientation(stored, 6)));
    const LoadedPicture loaded = loadPicture(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    // A loaded size of 32 × 64 instead of 64 × 32 proves the turn was applied, not merely read.
    QCOMPARE(loaded.image.size(), QSize(32, 64));
    // (16, 12) lies in the top half and (16, 52) in the bottom half. The limits 250 and 5 leave
    // room for JPEG's small colour shifts.
    QVERIFY(loaded.image.pixelColor(16, 12).blue() > 250 && loaded.image.pixelColor(16, 12).red() < 5);
    QVERIFY(loaded.image.pixelColor(16, 52).red() > 250 && loaded.image.pixelColor(16, 52).blue() < 5);
}

// Runs under a QCoreApplication without a window system; the QImage and QPainter work here needs
// none.
QTEST_GUILESS_MAIN(TestLogic)
#include "tst_logic.moc"
