// The quiz's question reader: question k's four lines out of a question
// file, found by counting line ends in the raw bytes (in two-byte units in
// UTF-16) and decoding only that slice. It must read exactly what decoding
// the whole file and taking lines 4k-3 to 4k would read, and refuse a file
// of more than kMaxQuestionLines lines.
//
// The first byte chooses k (its low six bits) and a byte-order mark put in
// front of the rest (its high two bits: none, UTF-16 little endian, UTF-16
// big endian, UTF-8), so that every input is tried as UTF-16 text too.

#include "harness.h"

#include "common/textfile.h"
#include "quiz/questionfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int k = (data[0] & 0x3F) % 40 + 1; // question 1 to 40
    static const char *const marks[] = {"", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    const QByteArray bytes = QByteArray(marks[data[0] >> 6]) + fuzzing::bytes(data + 1, size - 1);
    const std::optional<QStringList> read = quendrilo::questionLines(bytes, k);

    const QStringList all = common::splitLines(common::decodeText(bytes));
    if (all.size() > quendrilo::kMaxQuestionLines) {
        FUZZ_CHECK(!read);
        return 0;
    }
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(*read == all.mid(4 * (k - 1), 4));
    return 0;
}
