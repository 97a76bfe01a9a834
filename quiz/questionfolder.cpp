#include "questionfolder.h"

#include "questionfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <utility>

namespace quendrilo {

namespace {

// Anything by the name counts, a file or a dangling link too: the user put
// it there and is told about it, rather than meeting other questions
// without a word.
bool somethingAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A new, empty folder beside `target`, named so that nothing else takes it
// for the question folder; empty when none could be made.
QString makeStagingFolder(const QString &parent)
{
    QDir dir(parent);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".Quendriloその２-%1")
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (dir.mkdir(name))
            return dir.filePath(name);
    }
    return QString();
}

FolderCopy failed(const QString &reason)
{
    return {FolderCopy::Result::Failed, reason};
}

} // namespace

QString ownQuestionFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return QString();
    return data + QStringLiteral("/fennowick/Quendriloその２");
}

QuestionFolder questionFolderFor(const QString &appFolder)
{
    const QString own = ownQuestionFolder();
    if (!own.isEmpty() && somethingAt(own))
        return {own, true};
    return {dataFolder(appFolder), false};
}

QString namingFolder(const QString &message, const QuestionFolder &folder)
{
    if (!folder.own)
        return message;
    return message
        + QStringLiteral("\n\n読んだフォルダー: %1\n"
                         "（このフォルダーがあると、プログラムと一緒の問題の代わりに、ここにある自分の問題を使います。）")
              .arg(folder.path);
}

FolderCopy copyQuestionFolder(const QString &source, const QString &target)
{
    if (target.isEmpty())
        return failed(QStringLiteral("このユーザーのデータ用のフォルダーが分かりません（HOME が決まっていません）。"));
    if (somethingAt(target))
        return {FolderCopy::Result::Exists, QString()};

    // Everything is read before anything is made, so that a broken source
    // leaves no half folder behind.
    QList<std::pair<QString, QByteArray>> files;
    QStringList required{keyFileIn(source)};
    for (int level = 1; level <= kLevelCount; ++level)
        required << questionFileIn(source, 100 * level);
    for (const QString &path : std::as_const(required) + QStringList{explanationFileIn(source)}) {
        QFile file(path);
        const bool optional = !required.contains(path);
        if (optional && !QFileInfo::exists(path))
            continue;
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("元の問題のファイル %1 を読めません。").arg(path));
        files.append({QFileInfo(path).fileName(), file.readAll()});
    }

    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return failed(QStringLiteral("フォルダー %1 を作れません。").arg(parent));
    const QString staging = makeStagingFolder(parent);
    if (staging.isEmpty())
        return failed(QStringLiteral("フォルダー %1 の中に書き込めません。").arg(parent));

    const auto abandon = [&staging](const QString &reason) {
        QDir(staging).removeRecursively();
        return failed(reason);
    };
    for (const auto &[name, bytes] : std::as_const(files)) {
        QFile file(QDir(staging).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            return abandon(QStringLiteral("ファイル %1 を書けません（%2）。")
                               .arg(QDir(target).filePath(name), file.errorString()));
        }
    }
    // A rename never replaces a folder that holds anything; the target was
    // checked above, and whatever appeared there since stays as it is.
    if (somethingAt(target)) {
        QDir(staging).removeRecursively();
        return {FolderCopy::Result::Exists, QString()};
    }
    if (!QDir().rename(staging, target))
        return abandon(QStringLiteral("フォルダー %1 を作れません。").arg(target));
    return {FolderCopy::Result::Created, QString()};
}

} // namespace quendrilo
