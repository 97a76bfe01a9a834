#include "windows.h"

#include "form2.h"
#include "form5.h"

#include "common/ui/placement.h"

namespace veskalind {

Windows::Windows(QObject *parent)
    : QObject(parent)
{
}

Windows::~Windows()
{
    delete m_picker.data();
    delete m_mixer.data();
}

Form2 *Windows::mixer() const
{
    return m_mixer;
}

Form5 *Windows::picker() const
{
    return m_picker;
}

Form2 &Windows::showMixer()
{
    if (!m_mixer) {
        m_mixer = new Form2(*this);
        // Forgotten at once on closing: a pointer move over the picture before
        // the closed window is deleted must load a new one.
        connect(m_mixer, &Form2::unloaded, this, [this] { m_mixer = nullptr; });
        common::showModeless(m_mixer);
    } else if (!m_mixer->isVisible()) {
        m_mixer->show();
    }
    return *m_mixer;
}

Form5 &Windows::showPicker()
{
    if (!m_picker) {
        m_picker = new Form5(*this);
        connect(m_picker, &Form5::unloaded, this, [this] { m_picker = nullptr; });
    }
    common::showModeless(m_picker);
    return *m_picker;
}

} // namespace veskalind
