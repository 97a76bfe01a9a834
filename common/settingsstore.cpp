#include "settingsstore.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QSettings>

namespace common {

namespace {

QString sectionKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// A line break inside a written text would start a new line of the file.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Whether a line "name=value" reads back as this name: a key neither empty
// nor with blanks around it, without "=", that makes neither a comment nor,
// with its value, a section line.
bool keepsItsName(QStringView name, QStringView value)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char('='))
        && !name.startsWith(QLatin1Char(';')) && !name.startsWith(QLatin1Char('#'))
        && !(name.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']')));
}

// Where a "section/key" text is split into the section it is written under
// and the key's line: at the first "/" from which both read back as they
// were (sections and keys may hold "/" themselves); -1 when the text is
// written as it is, before all sections.
qsizetype sectionSplit(const QString &key, const QString &value)
{
    for (qsizetype slash = key.indexOf(QLatin1Char('/')); slash >= 0;
         slash = key.indexOf(QLatin1Char('/'), slash + 1)) {
        const QStringView section = QStringView(key).left(slash);
        if (!section.isEmpty() && section == section.trimmed()
            && keepsItsName(QStringView(key).mid(slash + 1), value))
            return slash;
    }
    return -1;
}

bool readStoreFile(QIODevice &device, QSettings::SettingsMap &map)
{
    const QMap<QString, QString> texts = parseStoreFile(device.readAll());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        map.insert(it.key(), it.value());
    // Whatever the file holds, what could be read is the store's content:
    // QSettings then merges a save into it and writes the file anew.
    return true;
}

bool writeStoreFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    QMap<QString, QString> texts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    const QByteArray bytes = storeFileBytes(texts);
    return device.write(bytes) == bytes.size();
}

// QSettings keeps its locking, merging and atomic replacement; the file's
// reading and writing are the suite's own.
QSettings::Format storeFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readStoreFile,
                                                                      writeStoreFile);
    return format;
}

} // namespace

QMap<QString, QString> parseStoreFile(const QByteArray &bytes)
{
    QMap<QString, QString> texts;
    QString section;
    const qsizetype n = bytes.size();
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QString line = QString::fromUtf8(bytes.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue; // a comment, or a line that means nothing
        const QString key = line.left(equals).trimmed();
        if (!key.isEmpty())
            texts.insert(section.isEmpty() ? key : sectionKey(section, key), line.mid(equals + 1).trimmed());
    }
    return texts;
}

QByteArray storeFileBytes(const QMap<QString, QString> &texts)
{
    // Keys without a section first, then one block per section.
    QByteArray out;
    QMap<QString, QList<QPair<QString, QString>>> sections;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QString value = oneLine(it.value());
        const QString key = oneLine(it.key());
        const qsizetype slash = sectionSplit(key, value);
        if (slash < 0)
            out += (key + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
        else
            sections[key.left(slash)].append({key.mid(slash + 1), value});
    }
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        out += (QLatin1Char('[') + it.key() + QStringLiteral("]\n")).toUtf8();
        for (const auto &[name, value] : it.value())
            out += (name + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

SettingsStore::SettingsStore(QString application)
    : m_application(std::move(application))
{
}

QString SettingsStore::filePath() const
{
    return QSettings(storeFormat(), QSettings::UserScope, m_application).fileName();
}

QString SettingsStore::read(const QString &section, const QString &key, const QString &defaultText) const
{
    const QSettings settings(storeFormat(), QSettings::UserScope, m_application);
    const QVariant value = settings.value(sectionKey(section, key));
    return value.isValid() ? value.toString() : defaultText;
}

bool SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    return save(section, {{key, value}});
}

bool SettingsStore::save(const QString &section, const QList<QPair<QString, QString>> &values)
{
    // QSettings merges its own changes into the file as it is on disk under a
    // lock file and replaces the file atomically, so a concurrent writer's
    // keys survive. Its status says whether the file could be read and
    // written; the lenient reader never reports a damaged file, so any error
    // means the values did not reach the disk.
    QSettings settings(storeFormat(), QSettings::UserScope, m_application);
    for (const auto &[key, value] : values)
        settings.setValue(sectionKey(section, key), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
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

bool SettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    return write(section, key, QString::number(value));
}

bool SettingsStore::writeInts(const QString &section, const QList<QPair<QString, int>> &values)
{
    QList<QPair<QString, QString>> texts;
    for (const auto &[key, value] : values)
        texts.append({key, QString::number(value)});
    return save(section, texts);
}

} // namespace common
