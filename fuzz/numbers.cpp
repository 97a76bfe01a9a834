// The number reader of the input boxes and the "#.#0" figure formatter.
// The first eight bytes are a figure to format, the rest typed text.

#include "harness.h"

#include "common/numbers.h"

#include <QRegularExpression>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return 0;
    double figure = 0;
    std::memcpy(&figure, data, sizeof figure);
    const QString typed = fuzzing::utf16(data + 8, size - 8);

    (void)common::leadingNumber(typed);

    // Every figure is written in the pattern's form, and reads back as
    // itself rounded to hundredths.
    const QString written = common::formatHashDotHashZero(figure);
    static const QRegularExpression form(QStringLiteral("^(-?([1-9][0-9]*)?\\.[0-9]{2}|-?∞|？)$"));
    FUZZ_CHECK(form.match(written).hasMatch());
    if (std::isfinite(figure) && std::fabs(figure) < 1e15) {
        const double back = common::leadingNumber(written);
        FUZZ_CHECK(std::fabs(back - figure) <= 0.0051 + std::fabs(figure) * 1e-13);
    }
    return 0;
}
