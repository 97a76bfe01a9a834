#include "colourlabwindows.h"

#include "mixerwindow.h"
#include "pickerwindow.h"

#include "common/ui/placement.h"

namespace veskalind {

ColourLabWindows::ColourLabWindows(QObject *parent)
    : QObject(parent)
{
}

ColourLabWindows::~ColourLabWindows()
{
    delete m_picker.data();
    delete m_mixer.data();
}

MixerWindow *ColourLabWindows::mixer() const
{
    return m_mixer;
}

PickerWindow *ColourLabWindows::picker() const
{
    return m_picker;
}

MixerWindow &ColourLabWindows::showMixer()
{
    if (!m_mixer) {
        m_mixer = new MixerWindow(*this);
        // Forgotten at once on closing: a pointer move over the picture before
        // the closed window is deleted must make a new one.
        connect(m_mixer, &MixerWindow::closed, this, [this] { m_mixer = nullptr; });
        common::showModeless(m_mixer);
    } else if (!m_mixer->isVisible()) {
        m_mixer->show();
    }
    return *m_mixer;
}

PickerWindow &ColourLabWindows::showPicker()
{
    if (!m_picker) {
        m_picker = new PickerWindow(*this);
        connect(m_picker, &PickerWindow::closed, this, [this] { m_picker = nullptr; });
    }
    common::showModeless(m_picker);
    return *m_picker;
}

} // namespace veskalind
