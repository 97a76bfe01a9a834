#pragma once
// The picker's drive list.

#include <QComboBox>

namespace veskalind {

// A drive list that announces each opening, so the drives can be read again
// and media put in after the window opened are listed.
class DriveList final : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

signals:
    void aboutToShowPopup();

protected:
    void showPopup() override
    {
        emit aboutToShowPopup();
        QComboBox::showPopup();
    }
};

} // namespace veskalind
