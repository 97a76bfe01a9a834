// The sound command parser. Whatever the command string, it is taken apart
// without harm; and an open command built the way every sound is opened
// (path quoted when it holds a blank) gives back that path and alias.

#include "harness.h"

#include "common/soundcommand.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString command = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const common::SoundCommand parsed = common::parseSoundCommand(command);
    FUZZ_CHECK(parsed.error == common::SoundOk || parsed.error == common::SoundBadSyntax
               || parsed.error == common::SoundUnknownCommand);
    if (parsed.error != common::SoundOk)
        return 0;
    FUZZ_CHECK(!parsed.alias.isEmpty());
    if (parsed.verb != QLatin1String("open"))
        return 0;
    FUZZ_CHECK(!parsed.path.isEmpty());

    // The path again, in the form the play sequence gives it.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (parsed.path.contains(QLatin1Char('"')))
        return 0;
    const QString form = parsed.path.contains(blank) ? QLatin1Char('"') + parsed.path + QLatin1Char('"')
                                                     : parsed.path;
    const common::SoundCommand again = common::parseSoundCommand(QStringLiteral("open ") + form
                                                                 + QStringLiteral(" alias ") + parsed.alias
                                                                 + QLatin1Char(' '));
    FUZZ_CHECK(again.error == common::SoundOk);
    FUZZ_CHECK(again.path == parsed.path);
    FUZZ_CHECK(again.alias == parsed.alias);
    return 0;
}
