/*
 * messageBox sends each message to a recorder when one is set, and otherwise shows a modal
 * QMessageBox. The other functions build on it: settingsNotSavedMessage writes a text from the
 * store's path and its last failure and shows it once per run, and playSoundOrReport reports a
 * sound's error text.
 */
#include "messages.h"

#include "common/settingsstore.h"
#include "common/sound.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace common {

namespace {

// A function-local static, so the sink exists from its first use and starts empty, meaning boxes
// are shown.
std::function<void(const MessageRecord &)> &messageSink()
{
    static std::function<void(const MessageRecord &)> sink;
    return sink;
}

} // namespace

void messageBox(QWidget *parent, const QString &title, const QString &text, MessageIcon icon)
{
    // A set sink takes the message instead of the box, so no exec() blocks.
    if (const auto &sink = messageSink()) {
        sink({title, text, icon});
        return;
    }
    // Stop maps to the critical icon; None to no icon.
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

QString settingsNotSavedText(const QString &storeFile, SaveFailure failure)
{
    QString why;
    switch (failure) {
    case SaveFailure::DiskFull:
        why = QStringLiteral("ディスクに空きがありません。不要なファイルを消して空きを作ってください。");
        break;
    case SaveFailure::NotAFolder:
        why = QStringLiteral("「%1」がフォルダーではないため、設定のファイルを作れません。")
                  .arg(QDir::toNativeSeparators(QFileInfo(storeFile).absolutePath()));
        break;
    case SaveFailure::Locked:
        why = QStringLiteral("別のプログラムが設定のファイルを使ったまま応答しません。"
                             "Fennowick のほかのプログラムを閉じてから、もう一度お試しください。");
        break;
    // None gets the same text as Unwritable, so a call without a recorded failure still gives a
    // complete message.
    case SaveFailure::None:
    case SaveFailure::Unwritable:
        why = QStringLiteral("このファイルか、それを入れるフォルダーが読み取り専用になっていないか確かめてください。");
        break;
    }
    // %1 is the file in native separators, %2 the reason chosen above.
    return QStringLiteral("設定を保存できませんでした。\n%1\n%2\n"
                          "今回変えた設定は、次に起動したときには元に戻っています。")
        .arg(QDir::toNativeSeparators(storeFile), why);
}

void settingsNotSavedMessage(QWidget *parent, const QString &title, const SettingsStore &store)
{
    static bool shown = false;
    if (shown)
        return;
    // Set before the message goes out, and set even when a sink records it, so a run never shows a
    // second one.
    shown = true;
    messageBox(parent, title, settingsNotSavedText(store.filePath(), store.lastFailure()));
}

void setMessageBoxSink(std::function<void(const MessageRecord &)> sink)
{
    messageSink() = std::move(sink);
}

bool playSoundOrReport(QWidget *parent, const QString &title, const QString &file)
{
    const PlayResult result = playSoundFile(file);
    // Any error text is shown, even for outcomes where the handler goes on.
    if (!result.errorText.isEmpty())
        messageBox(parent, title, result.errorText, MessageIcon::Stop);
    return result.outcome != PlayResult::OpenFailed;
}

} // namespace common
