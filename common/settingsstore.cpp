#include "settingsstore.h"

#include <QRegularExpression>
#include <QSettings>

namespace common {

namespace {

QString sectionKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

SettingsStore::SettingsStore(QString application)
    : m_application(std::move(application))
{
}

QString SettingsStore::filePath() const
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, m_application).fileName();
}

QString SettingsStore::read(const QString &section, const QString &key, const QString &defaultText) const
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, m_application);
    const QVariant value = settings.value(sectionKey(section, key));
    return value.isValid() ? value.toString() : defaultText;
}

void SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    // QSettings merges its own changes into the file as it is on disk under a
    // lock file and replaces the file atomically, so a concurrent writer's
    // keys survive.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, m_application);
    settings.setValue(sectionKey(section, key), value);
    settings.sync();
}

qint16 parseStoredInt16(const QString &text, bool *ok)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    bool parsed = decimal.match(text).hasMatch();
    int value = 0;
    if (parsed) {
        bool converted = false;
        const qlonglong wide = text.trimmed().toLongLong(&converted);
        parsed = converted && wide >= -32768 && wide <= 32767;
        value = parsed ? int(wide) : 0;
    }
    if (ok)
        *ok = parsed;
    return qint16(value);
}

qint16 SettingsStore::readInt16(const QString &section, const QString &key) const
{
    return parseStoredInt16(read(section, key, QStringLiteral("0")), nullptr);
}

void SettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    write(section, key, QString::number(value));
}

void SettingsStore::writeInts(const QString &section, const QList<QPair<QString, int>> &values)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, m_application);
    for (const auto &[key, value] : values)
        settings.setValue(sectionKey(section, key), QString::number(value));
    settings.sync();
}

} // namespace common
