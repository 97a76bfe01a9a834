// The picker's file pattern: a file name against ';'-separated wildcards.
// The input is a name, a NUL, and a pattern; both are also matched against
// the picker's own pattern. A plain reference matcher must agree.

#include "harness.h"

#include "colourlab/browsing.h"

#include <QList>

namespace {

// '*' any run, '?' one character; both texts already in one case.
bool reference(const QString &name, const QString &pattern)
{
    // can[i][j]: the first i characters of the name match the first j of
    // the pattern.
    QList<QList<bool>> can(name.size() + 1, QList<bool>(pattern.size() + 1, false));
    can[0][0] = true;
    for (qsizetype j = 1; j <= pattern.size(); ++j)
        can[0][j] = can[0][j - 1] && pattern[j - 1] == u'*';
    for (qsizetype i = 1; i <= name.size(); ++i) {
        for (qsizetype j = 1; j <= pattern.size(); ++j) {
            const QChar p = pattern[j - 1];
            can[i][j] = p == u'*' ? can[i][j - 1] || can[i - 1][j]
                                  : can[i - 1][j - 1] && (p == u'?' || p == name[i - 1]);
        }
    }
    return can[name.size()][pattern.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::bytes(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QString name = QString::fromUtf8(bytes.left(nul < 0 ? bytes.size() : nul));
    const QString pattern = nul < 0 ? veskalind::kPicturePattern : QString::fromUtf8(bytes.mid(nul + 1));
    if (name.size() > 256 || pattern.size() > 256)
        return 0; // the reference is quadratic in memory

    bool expected = false;
    for (const QString &entry : pattern.split(u';', Qt::SkipEmptyParts))
        expected = expected || reference(name.toCaseFolded(), entry.trimmed().toCaseFolded());
    FUZZ_CHECK(veskalind::matchesPattern(name, pattern) == expected);
    (void)veskalind::matchesPattern(name, veskalind::kPicturePattern);
    return 0;
}
