#pragma once
// Form12, the make-10 window ("１＋２＋３＋４＝１０"): the user types four
// digits and presses "検索"; the window lists every distinct expression of
// those digits worth 10 (or "不可能でした") and closes each search with the
// sound "サウンド/catch.WAV". Opened beside the drill window by "？？？".

#include <QWidget>

#include <array>
#include <optional>

class QLineEdit;
class QListWidget;

namespace common {
class GraphicalButton;
class Label;
}

namespace brenquist {

class Form12 final : public QWidget
{
    Q_OBJECT
public:
    // `appFolder` replaces the program's folder as the root of the sound
    // path (tests); by default it is the folder of the running program.
    explicit Form12(QWidget *parent = nullptr, std::optional<QString> appFolder = std::nullopt);

    common::Label *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    common::GraphicalButton *Command1 = nullptr;
    common::Label *Label2 = nullptr;
    common::Label *Label3 = nullptr;
    common::Label *Label4 = nullptr;
    QListWidget *List2 = nullptr;

    // The digits of the latest search, after the input rule.
    std::array<int, 4> digits() const { return m_digits; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load(std::optional<QString> appFolder);
    void Command1_Click();
    void Text1_KeyDown(int key);
    void Form_MouseMove();
    void Form_Unload();
    void SearchMakeTen();
    void focusDigitBox();

    QString m_appFolder;
    std::array<int, 4> m_digits{};
};

} // namespace brenquist
