// Text decoding: the encoding decision, both decoders and the line split
// that every description, question, key and explanation file goes through.

#include "harness.h"

#include "common/textfile.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::bytes(data, size);
    const common::TextEncoding encoding = common::detectEncoding(bytes);

    // UTF-8 exactly when Qt's strict decoder takes the bytes without error.
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString strictText = strict.decode(bytes);
    FUZZ_CHECK((encoding == common::TextEncoding::Utf8) == !strict.hasError());

    // A UTF-8 text reads as Qt's decoder reads it, which drops the first
    // byte-order mark only.
    const QString text = common::decodeText(bytes, encoding);
    FUZZ_CHECK(encoding != common::TextEncoding::Utf8 || text == strictText);

    // Lines never hold a line end, and joining them gives the text back up
    // to its line ends.
    const QStringList lines = common::splitLines(text);
    qsizetype characters = 0;
    for (const QString &line : lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        characters += line.size();
    }
    QString withoutEnds = text;
    withoutEnds.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    FUZZ_CHECK(characters == withoutEnds.size());

    (void)common::encodeWindows31J(text);
    return 0;
}
