// The quiz's answer-key file: its lines as the text reader gives them
// (Windows-Japanese, UTF-8 or UTF-16 with its byte-order mark), then the end
// numbers and the three key lines.

#include "harness.h"

#include "common/textfile.h"
#include "quiz/questionfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = common::splitLines(common::decodeText(fuzzing::bytes(data, size)));
    const quendrilo::KeyFileResult result = quendrilo::parseAnswerKeys(lines);
    using Error = quendrilo::KeyFileResult::Error;
    if (result.error == Error::MissingKey) {
        FUZZ_CHECK(result.level >= 1 && result.level <= quendrilo::kLevelCount);
        FUZZ_CHECK(!quendrilo::missingKeyMessage(result).isEmpty());
    }
    if (result.error != Error::None)
        return 0;
    // Accepted keys: each level has 1 to 99 questions, and each of its
    // questions a digit in its key line.
    for (int level = 1; level <= quendrilo::kLevelCount; ++level) {
        const int count = result.keys.questionCount(level);
        FUZZ_CHECK(count >= 1 && count <= 99);
        for (int k = 1; k <= count; ++k) {
            const QChar c = result.keys.keyLines[level].at(k - 1);
            FUZZ_CHECK(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
            FUZZ_CHECK(quendrilo::questionInLevel(result.keys, level, 100 * level + k));
        }
        FUZZ_CHECK(!quendrilo::questionInLevel(result.keys, level, 100 * level + count + 1));
    }
    return 0;
}
