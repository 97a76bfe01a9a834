// The picker's picture loading: bitmap, JPEG and GIF recognised by their
// contents, anything else refused with a message; then the pixel reading
// under the pointer at positions taken from the input.

#include "harness.h"

#include "colourlab/picture.h"

#include <QBuffer>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As in the program: a GUI application, here without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzzing::bytes(data, size);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const veskalind::LoadedPicture picture = veskalind::loadPicture(file, QStringLiteral("picture.jpg"));
    if (!picture.ok()) {
        FUZZ_CHECK(picture.image.isNull() && picture.error.contains(QStringLiteral("picture.jpg")));
        return 0;
    }
    FUZZ_CHECK(!picture.image.isNull() && picture.image.format() == QImage::Format_RGB32);

    // The pointer over the picture shown at some size, at some position.
    if (size >= 12) {
        float x = 0, y = 0;
        std::memcpy(&x, data + size - 8, 4);
        std::memcpy(&y, data + size - 4, 4);
        const QSize shown(1 + data[size - 12] * 3, 1 + data[size - 11] * 3);
        const std::int32_t colour = veskalind::colourNumberAt(picture.image, QPointF(x, y), shown);
        FUZZ_CHECK(colour >= -1 && colour <= 0xFFFFFF);
    }
    return 0;
}
