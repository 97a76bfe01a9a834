#pragma once
// The frame that groups controls in the windows.

#include <QGroupBox>

namespace common {

// A frame: an etched rectangle with its caption (if any) on its top line,
// and inside it exactly the colour behind it (the window's, unless the frame
// is given a background of its own).
class Frame final : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption = {}, QWidget *parent = nullptr);

    // Where the top line runs: through the middle of the caption.
    int lineY() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace common
