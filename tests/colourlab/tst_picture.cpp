// The picker's pictures without a window: the pixel under the pointer and
// picture loading.

#include "colourlab/colours.h"
#include "colourlab/picture.h"
#include "imagefiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace veskalind;

// Calls the picture functions directly, with no window: mapping a pointer position on a possibly
// scaled picture to a pixel, reading the colour number there, and loading picture files by their
// contents.
class TestPicture final : public QObject
{
    Q_OBJECT
private slots:
    void pixelUnderPointer_data();
    void pixelUnderPointer();
    void loadsPictures_data();
    void loadsPictures();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void photoTurnedUpright();

private:
    // One temporary folder is shared by every test and data row of this object, with one file name
    // per row.
    QTemporaryDir m_dir;
};

void TestPicture::pixelUnderPointer_data()
{
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QSize>("shown");
    // Each row names the pixel expected at pos when the 40×30 picture is shown at the size shown.
    QTest::addColumn<QPoint>("pixel"); // (-1,-1) for outside

    const QSize image(40, 30);
    QTest::newRow("origin") << QPointF(0, 0) << image << QPoint(0, 0);
    QTest::newRow("fraction stays in its pixel") << QPointF(10.75, 3.5) << image << QPoint(10, 3);
    QTest::newRow("last pixel") << QPointF(39.99, 29.99) << image << QPoint(39, 29);
    // The right and bottom edges (40 and 30) count as outside, while 39.99 still falls on the last
    // pixel.
    QTest::newRow("right edge is outside") << QPointF(40, 5) << image << QPoint(-1, -1);
    QTest::newRow("bottom edge is outside") << QPointF(5, 30) << image << QPoint(-1, -1);
    // -0.5 is outside. Rounding it toward zero would wrongly land on column 0.
    QTest::newRow("left of it") << QPointF(-0.5, 5) << image << QPoint(-1, -1);
    // The position is scaled by the picture size over the shown size and then floored. At half
    // size, 10.5·40/20 = 21 and 7·30/15 = 14.
    QTest::newRow("shown at half size") << QPointF(10.5, 7) << QSize(20, 15) << QPoint(21, 14);
    // At 1.5 times, 14.9·40/60 ≈ 9.93 floors to 9, and 15.1·30/45 ≈ 10.07 floors to 10.
    QTest::newRow("shown at 1.5 times") << QPointF(14.9, 15.1) << QSize(60, 45) << QPoint(9, 10);
    // A position that is not a number is outside: it never reaches the
    // conversion to int (undefined behaviour the sanitizer build catches).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("x not a number") << QPointF(nan, 5) << image << QPoint(-1, -1);
    QTest::newRow("y not a number") << QPointF(5, nan) << image << QPoint(-1, -1);
    QTest::newRow("infinite") << QPointF(std::numeric_limits<double>::infinity(), 5) << image << QPoint(-1, -1);
}

void TestPicture::pixelUnderPointer()
{
    QFETCH(QPointF, pos);
    QFETCH(QSize, shown);
    QFETCH(QPoint, pixel);
    // imagePixelAt gives no value for a point outside. -1,-1 stands in for that case so both cases
    // can be compared.
    const auto got = imagePixelAt(pos, shown, QSize(40, 30));
    QCOMPARE(got.value_or(QPoint(-1, -1)), pixel);

    QImage image(40, 30, QImage::Format_RGB32);
    // The background is a different colour, so reading the wrong pixel would give 0x332211, not
    // 0x0ABCDE.
    image.fill(QColor(0x11, 0x22, 0x33));
    if (pixel.x() >= 0)
        image.setPixelColor(pixel, QColor(0xDE, 0xBC, 0x0A));
    // Colour numbers put red in the lowest byte: (0xDE,0xBC,0x0A) becomes 0x0ABCDE.
    QCOMPARE(colourNumberAt(image, pos, shown), pixel.x() >= 0 ? 0x0ABCDE : kNoColour);
}

void TestPicture::loadsPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bitmap") << "a.bmp" << QByteArray("bmp");
    QTest::newRow("JPEG") << "a.jpg" << QByteArray("jpeg");
    QTest::newRow("GIF") << "a.gif" << QByteArray("gif");
    // The last two rows have misleading or missing extensions, so they pass only if loading goes
    // by the file's contents.
    QTest::newRow("JPEG named gif") << "b.gif" << QByteArray("jpeg");
    QTest::newRow("GIF with no extension") << "cjpg" << QByteArray("gif");
}

void TestPicture::loadsPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QImage source = testfiles::blocks({Qt::blue, QColor(0xDE, 0xBC, 0x0A)}, 32, 32);
    const QString path = m_dir.filePath(name);
    QVERIFY(testfiles::writeImage(source, path, format));
    const LoadedPicture loaded = loadPicture(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    // Two 32×32 blocks side by side make a 64×32 picture.
    QCOMPARE(loaded.image.size(), QSize(64, 32));
    // JPEG is lossy: what it decodes to, which is near the colour written.
    const QImage decoded(path);
    for (const QPoint p : {QPoint(16, 16), QPoint(48, 16)}) {
        // The loaded pixels must equal what QImage decodes from the same file. They must also be
        // within 2 of the colour written for JPEG, and exact for the other formats.
        QCOMPARE(loaded.image.pixelColor(p), decoded.pixelColor(p));
        QVERIFY(qAbs(loaded.image.pixelColor(p).blue() - source.pixelColor(p).blue()) <= (format == "jpeg" ? 2 : 0));
        QVERIFY(qAbs(loaded.image.pixelColor(p).red() - source.pixelColor(p).red()) <= (format == "jpeg" ? 2 : 0));
    }
}

void TestPicture::rejectsBadFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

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
        testfiles::blocks({Qt::blue}, 8, 8).save(&buffer, "PNG");
    }
    // A bitmap header promising 30000 × 30000 pixels of 32 bits.
    QByteArray huge = QByteArray::fromHex("424d") + QByteArray::fromHex("36000000") + QByteArray(4, 0)
        + QByteArray::fromHex("36000000") + QByteArray::fromHex("28000000") + QByteArray::fromHex("30750000")
        + QByteArray::fromHex("30750000") + QByteArray::fromHex("01002000") + QByteArray(24, 0);

    QTest::newRow("empty") << "empty.jpg" << QByteArray();
    QTest::newRow("text behind the name") << "notes.bmp" << QByteArray("not a picture\r\n");
    // A PNG file that QImage can decode is still refused, because PNG is not one of the three
    // formats.
    QTest::newRow("PNG behind the name") << "shot.gif" << png;
    // The first third of a valid JPEG.
    QTest::newRow("JPEG cut short") << "cut.jpg" << jpeg.left(jpeg.size() / 3);
    QTest::newRow("bitmap too large to decode") << "huge.bmp" << huge;
    QTest::newRow("GIF header only") << "head.gif" << QByteArray("GIF89a");
}

void TestPicture::rejectsBadFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    QVERIFY(testfiles::writeBytes(path, bytes));
    const LoadedPicture loaded = loadPicture(path);
    QVERIFY(!loaded.ok());
    QVERIFY(loaded.image.isNull());
    QVERIFY2(loaded.error.contains(name), qPrintable(loaded.error));
    // Every refusal carries the file's name and this word in its error text, and leaves the image
    // null.
    QVERIFY(loaded.error.contains(u"画像"_qs));
}

void TestPicture::photoTurnedUpright()
{
    // Stored lying on its side (orientation 6: turn 90° clockwise to view):
    // the left half, blue, becomes the top.
    const QImage stored = testfiles::blocks({Qt::blue, Qt::red}, 32, 32);
    const QString path = m_dir.filePath(u"side.jpg"_qs);
    QVERIFY(testfiles::writeBytes(path, testfiles::jpegWithOrientation(stored, 6)));
    const LoadedPicture loaded = loadPicture(path);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    // Once turned upright the picture is 32×64. (16,12) lies in the blue top half and (16,52) in
    // the red bottom half; the thresholds allow for JPEG loss.
    QCOMPARE(loaded.image.size(), QSize(32, 64));
    QVERIFY(loaded.image.pixelColor(16, 12).blue() > 250 && loaded.image.pixelColor(16, 12).red() < 5);
    QVERIFY(loaded.image.pixelColor(16, 52).red() > 250 && loaded.image.pixelColor(16, 52).blue() < 5);
}

QTEST_GUILESS_MAIN(TestPicture)
#include "tst_picture.moc"
