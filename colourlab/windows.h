#pragma once
// The colour lab's two windows, addressed by name like forms: each is loaded
// the first time it is needed and unloaded when it is closed, so a window
// shown again after closing starts afresh. The mixer opens the picker, and
// the picker reopens a closed mixer.

#include <QObject>
#include <QPointer>

namespace veskalind {

class Form2;
class Form5;

class Windows final : public QObject
{
    Q_OBJECT
public:
    explicit Windows(QObject *parent = nullptr);
    ~Windows() override;

    // The loaded windows, or nullptr.
    Form2 *mixer() const;
    Form5 *picker() const;

    // Loads the mixer if it is not loaded, and shows it without taking the
    // focus from a window that is already showing it.
    Form2 &showMixer();
    // Loads the picker if needed, shows it and brings it to the front.
    Form5 &showPicker();

private:
    QPointer<Form2> m_mixer;
    QPointer<Form5> m_picker;
};

} // namespace veskalind
