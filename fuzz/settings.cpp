// The settings store's file: the lenient reader, the stored numbers, the
// drill's rule for values out of range, and the save that writes a damaged
// file anew without losing what could be read of it.

#include "harness.h"

#include "common/settingsstore.h"
#ifdef FUZZ_DRILL_SETTINGS
#include "drill/drillsettings.h"
#endif

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Keys as the store addresses them, "section/key" or "key", with none of
// the characters QSettings rewrites in the keys it is asked for.
bool plainKey(const QString &key)
{
    static const QRegularExpression form(QStringLiteral("^[^/\\\\]+(/[^/\\\\]+)?$"));
    return form.match(key).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir configFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configFolder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzing::bytes(data, size);
    const QMap<QString, QString> texts = common::parseStoreFile(bytes);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty());
        bool ok = false;
        const qint16 value = common::parseStoredInt16(it.value(), &ok);
        if (ok)
            FUZZ_CHECK(value == it.value().trimmed().toInt());
        else
            FUZZ_CHECK(value == 0);
    }

    // What the store writes reads back as the same texts.
    FUZZ_CHECK(common::parseStoreFile(common::storeFileBytes(texts)) == texts);

    // Through the store itself, for one input in sixteen (a save waits for
    // the disk): a file of its own for every input, so that no cached
    // reading of an earlier one is used.
    if (size == 0 || data[0] % 16 != 0)
        return 0;
    static int run = 0;
    const QString application = QStringLiteral("fuzz%1").arg(++run);
    common::SettingsStore store(application);
    {
        QFile file(store.filePath());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        if (!plainKey(it.key()) || !it.key().contains(QLatin1Char('/')))
            continue;
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        FUZZ_CHECK(store.read(it.key().left(slash), it.key().mid(slash + 1), QStringLiteral("\x01")) == it.value());
    }
#ifdef FUZZ_DRILL_SETTINGS
    // Whatever is stored, the drill works with values its windows offer.
    const brenquist::DrillSettings drill = brenquist::readDrillSettings(store);
    FUZZ_CHECK(brenquist::optionIndex(brenquist::kMaxNumberValues, drill.maxNumber) >= 0);
    FUZZ_CHECK(brenquist::optionIndex(brenquist::kProblemCountValues, drill.problemCount) >= 0);
    FUZZ_CHECK(brenquist::optionIndex(brenquist::kDisplayTimeValues, drill.displayTime) >= 0);
#endif

    // A save keeps every key that could be read and writes a clean file.
    FUZZ_CHECK(store.writeInt(QStringLiteral("kiroku3"), QStringLiteral("1"), 50));
    QFile written(store.filePath());
    FUZZ_CHECK(written.open(QIODevice::ReadOnly));
    QMap<QString, QString> expected = texts;
    expected.insert(QStringLiteral("kiroku3/1"), QStringLiteral("50"));
    const QMap<QString, QString> after = common::parseStoreFile(written.readAll());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (plainKey(it.key()))
            FUZZ_CHECK(after.value(it.key(), QStringLiteral("\x01")) == it.value());
    }
    written.remove();
    QFile::remove(store.filePath() + QStringLiteral(".lock"));
    return 0;
}
