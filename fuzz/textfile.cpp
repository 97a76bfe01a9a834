// Text decoding: the encoding decision, the decoders and the line split
// that every description, question, key and explanation file goes through.

#include "harness.h"

#include "common/textfile.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::bytes(data, size);
    const common::TextEncoding encoding = common::detectEncoding(bytes);

    // UTF-16 exactly behind its byte-order mark, and otherwise UTF-8 exactly
    // when Qt's strict decoder takes the bytes without error.
    const bool utf16Mark = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    FUZZ_CHECK(common::isUtf16(encoding) == utf16Mark);
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString strictText = strict.decode(bytes);
    FUZZ_CHECK((encoding == common::TextEncoding::Utf8) == !strict.hasError());

    // A UTF-8 text reads as Qt's decoder reads it, which drops the first
    // byte-order mark only.
    const QString text = common::decodeText(bytes, encoding);
    FUZZ_CHECK(encoding != common::TextEncoding::Utf8 || text == strictText);
    // A UTF-16 text has a character for every two bytes after the mark (the
    // odd last byte one too), and no half of a surrogate pair alone.
    if (common::isUtf16(encoding)) {
        FUZZ_CHECK(text.size() == (bytes.size() - 1) / 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate()) {
                FUZZ_CHECK(i + 1 < text.size() && text.at(i + 1).isLowSurrogate());
                ++i;
            } else {
                FUZZ_CHECK(!text.at(i).isLowSurrogate());
            }
        }
    }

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
