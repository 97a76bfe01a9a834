/*
 * Builds picture files for tests in memory: side-by-side colour blocks as a QImage, a GIF encoded
 * by hand, and a JPEG with an added EXIF orientation segment. gif() gives each pixel a palette
 * index in first-seen order and passes the index bytes to lzwLiterals for LZW packing. It then
 * wraps the packed data in a header, a colour table, an image descriptor and data sub-blocks,
 * writing sizes through put16. jpegWithOrientation lets Qt encode the JPEG and then inserts an
 * APP1 segment after the first two bytes. writeImage sends "gif" to that encoder and to
 * writeBytes, and leaves every other format to QImage::save.
 */
#include "imagefiles.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QPainter>

namespace testfiles {

QImage blocks(const QList<QColor> &colours, int blockWidth, int height)
{
    // Each colour gets a column blockWidth wide over the full height, so the fills cover every
    // pixel: two colours at 32 by 32 give a 64 × 32 image.
    QImage image(blockWidth * int(colours.size()), height, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < colours.size(); ++i)
        painter.fillRect(i * blockWidth, 0, blockWidth, height, colours[i]);
    return image;
}

namespace {

// Writes the low 16 bits of v with the least significant byte first, the order GIF uses for its
// sizes: 300 gives 0x2C, then 0x01.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// LZW data made of literal codes only, with a clear code often enough that
// the code width stays at nine bits: valid for every decoder and simple.
QByteArray lzwLiterals(const QByteArray &indices)
{
    constexpr int clear = 256, end = 257;
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    // Packs each 9-bit code into the stream least significant bit first. After the while loop
    // fewer than 8 bits are pending, so bits never holds more than 16 of them. For example, the
    // opening clear code 256 writes byte 0x00 and leaves one set bit pending.
    auto emitCode = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    emitCode(clear);
    for (char c : indices) {
        // With at most 250 literals after each clear, the decoder's table stays below 512 entries,
        // the size at which it would move to ten-bit codes.
        if (sinceClear == 250) {
            emitCode(clear);
            sinceClear = 0;
        }
        emitCode(quint8(c));
        ++sinceClear;
    }
    emitCode(end);
    // Writes out the last partial byte, whose unused high bits are zero.
    if (count > 0)
        packed.append(char(bits & 0xFF));
    return packed;
}

} // namespace

QByteArray gif(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette;
    QHash<QRgb, int> indexOf;
    QByteArray indices;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque, so pixels that differ only in alpha share one palette
            // entry.
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            auto it = indexOf.find(c);
            if (it == indexOf.end()) {
                it = indexOf.insert(c, int(palette.size()));
                palette.append(c);
            }
            indices.append(char(it.value()));
        }
    }
    Q_ASSERT(palette.size() <= 256);
    // The header below declares a 256-entry colour table, so the palette is padded with black to
    // exactly that size.
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    put16(out, image.width());
    put16(out, image.height());
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, image.width());
    put16(out, image.height());
    out.append(char(0));
    out.append(char(8)); // minimum code size
    const QByteArray data = lzwLiterals(indices);
    // The image data is written in sub-blocks of at most 255 bytes, each led by its length byte.
    // The zero byte after the loop ends the data, and ';' ends the file.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

QByteArray jpegWithOrientation(const QImage &image, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 100);

    // APP1 "Exif": a big-endian TIFF header and one IFD entry, 0x0112.
    QByteArray exif("Exif\0\0", 6);
    exif.append(QByteArray::fromHex("4d4d002a00000008"));
    exif.append(QByteArray::fromHex("0001"));
    exif.append(QByteArray::fromHex("011200030000000100"));
    exif.append(char(orientation));
    exif.append(QByteArray::fromHex("0000"));
    exif.append(QByteArray::fromHex("00000000"));
    QByteArray segment = QByteArray::fromHex("ffe1");
    // The segment length counts its own two bytes but not the ffe1 marker. Here exif holds 32
    // bytes, so length is 34, written high byte first.
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8));
    segment.append(char(length & 0xFF));
    segment.append(exif);
    // The first two bytes of Qt's output are the JPEG start-of-image marker. The APP1 segment goes
    // right after them, ahead of everything else Qt wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns true only when the file opens and every byte is written. An empty array writes
    // nothing and still returns true, which leaves an empty file; rejectsBadFiles relies on this.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeImage(const QImage &image, const QString &path, const QByteArray &format)
{
    if (format == "gif")
        return writeBytes(path, gif(image));
    // Formats other than "gif" go to QImage::save with the format string as given. Quality is 100
    // only for "jpeg"; -1 keeps Qt's default for other formats.
    return image.save(path, format.constData(), format == "jpeg" ? 100 : -1);
}

} // namespace testfiles
