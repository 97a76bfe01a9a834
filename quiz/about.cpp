#include "about.h"

namespace quendrilo {

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

int versionNumber()
{
    return QStringLiteral("%1%2%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision).toInt();
}

} // namespace quendrilo
