#pragma once
// The colour lab's two windows, the mixer and the picker: each is made the
// first time it is needed and deleted when it is closed, so a window shown
// again after closing starts afresh. The mixer opens the picker, and the
// picker reopens a closed mixer.

#include <QObject>
#include <QPointer>

namespace veskalind {

class MixerWindow;
class PickerWindow;

class ColourLabWindows final : public QObject
{
    Q_OBJECT
public:
    explicit ColourLabWindows(QObject *parent = nullptr);
    ~ColourLabWindows() override;

    // The open windows, or nullptr.
    MixerWindow *mixer() const;
    PickerWindow *picker() const;

    // Makes the mixer if it is not open, and shows it without taking the
    // focus from a window that is already showing it.
    MixerWindow &showMixer();
    // Makes the picker if needed, shows it and brings it to the front.
    PickerWindow &showPicker();

private:
    QPointer<MixerWindow> m_mixer;
    QPointer<PickerWindow> m_picker;
};

} // namespace veskalind
