#pragma once
// Message boxes: modal, one OK button, titled with the program's
// application title, plain or with the stop icon; the two messages more
// than one program shows (a sound that cannot be opened, settings that could
// not be saved). Tests replace the boxes by a recorder.

#include <QString>

#include <functional>

class QWidget;

namespace common {

class SettingsStore;
enum class SaveFailure;

enum class MessageIcon { None, Stop };

struct MessageRecord
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// A modal message box with one OK button, titled `title`.
void messageBox(QWidget *parent, const QString &title, const QString &text,
                MessageIcon icon = MessageIcon::None);

// Tests replace the modal box by a recorder; an empty function restores it.
void setMessageBoxSink(std::function<void(const MessageRecord &)> sink);

// After a save to the settings store failed: tells the user, once per
// program run, that the settings could not be saved to the store's file and
// why, and so will not be there at the next start. Later failures say
// nothing more.
void settingsNotSavedMessage(QWidget *parent, const QString &title, const SettingsStore &store);
// Its text for a store in `storeFile` and the reason the save failed.
QString settingsNotSavedText(const QString &storeFile, SaveFailure failure);

// playSoundFile() (common/sound.h), then its description (if any) in a
// message box with the stop icon, titled `title`. True when the handler goes
// on (the sound plays, is missing, or there is no audio output); false when
// the file could not be opened and the handler is to end.
bool playSoundOrReport(QWidget *parent, const QString &title, const QString &file);

} // namespace common
