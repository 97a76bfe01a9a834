#pragma once
// A filled circle drawn in its own background colour; the quiz's choice
// numbers sit on three of them.

#include <QColor>
#include <QWidget>

namespace quendrilo {

class ChoiceCircle final : public QWidget
{
    Q_OBJECT
public:
    explicit ChoiceCircle(QWidget *parent = nullptr);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColor;
};

} // namespace quendrilo
