#pragma once
// The per-user key/value store of the quiz and the drill: one INI file named
// after the application ("Fennowick.ini") in the user's config folder
// ($XDG_CONFIG_HOME, by default ~/.config), one INI section per store
// section, values kept as texts.
//
// Two programs may save at the same moment; each write is merged into the
// file under a lock and replaces it atomically, so neither loses a key. A
// save waits about two seconds at most for another program's lock: a lock
// still there then is judged stale and taken over when it is empty or
// unreadable, comes from another machine (a home folder shared over the
// network, a copied profile), names a program that no longer runs, or is
// old; otherwise the save fails, so that no window waits longer.
//
// The file is the user's to change, so it is read leniently: only
// "[section]" and "key=value" lines count, a value is the text after "=",
// and anything else (a damaged or empty file included) is passed over. Such
// a file reads as far as it can, the rest as defaults, and the next save
// writes it clean with every section that could be read.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace common {

// Why a save did not reach the disk.
enum class SaveFailure {
    None,
    Unwritable, // a read-only file or folder, or no permission
    NotAFolder, // where the store's folder should be, there is a file
    DiskFull,
    Locked,     // another running program holds the store's lock
};

class SettingsStore final
{
public:
    explicit SettingsStore(QString application = QStringLiteral("Fennowick"));

    // The file the store lives in.
    QString filePath() const;

    // The stored text, or `defaultText` when the key is absent.
    QString read(const QString &section, const QString &key, const QString &defaultText) const;
    // Creates or replaces the key and writes it to disk at once. False when
    // the file could not be written (a read-only file or folder, a config
    // folder that cannot be made): the value is then lost with the program.
    bool write(const QString &section, const QString &key, const QString &value);

    // The suite stores 16-bit integers as decimal texts, read with the
    // default "0"; a text that is not such a number also reads as 0.
    qint16 readInt16(const QString &section, const QString &key) const;
    bool writeInt(const QString &section, const QString &key, int value);
    // Writes several keys of one section in one locked update of the file.
    bool writeInts(const QString &section, const QList<QPair<QString, int>> &values);

    // Why the latest write of this object failed (None after a success).
    SaveFailure lastFailure() const { return m_lastFailure; }

private:
    bool save(const QString &section, const QList<QPair<QString, QString>> &values);

    QString m_application;
    SaveFailure m_lastFailure = SaveFailure::None;
};

// The store file's "section/key" texts, as the store reads them.
QMap<QString, QString> parseStoreFile(const QByteArray &bytes);
// The file that holds those texts, as the store writes it.
QByteArray storeFileBytes(const QMap<QString, QString> &texts);

// Reads a decimal 16-bit integer text (optional sign, digits, surrounding
// blanks allowed); anything else gives 0 with *ok false.
qint16 parseStoredInt16(const QString &text, bool *ok);

} // namespace common
