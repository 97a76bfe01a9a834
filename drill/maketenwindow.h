#pragma once
// The make-10 window ("１＋２＋３＋４＝１０"): the user types four
// digits and presses "検索"; the window lists every distinct expression of
// those digits worth 10 (or "不可能でした") and closes each search with the
// sound "サウンド/catch.WAV". Opened beside the drill window by "？？？".
// Screen readers hear the results, or the message, once the search is done.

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

class MakeTenWindow final : public QWidget
{
    Q_OBJECT
public:
    // `appFolder` replaces the program's folder as the root of the sound
    // path (tests); by default it is the folder of the running program.
    explicit MakeTenWindow(QWidget *parent = nullptr, std::optional<QString> appFolder = std::nullopt);

    common::Label *promptLabel = nullptr;                  // "数字を入力してください"
    QLineEdit *digitBox = nullptr;
    common::GraphicalButton *searchButton = nullptr;       // "検索"
    common::Label *resultsLabel = nullptr;                 // "検索結果・・・"
    common::Label *explanationHeading = nullptr;           // "説明"
    common::Label *explanationLabel = nullptr;             // what the window is for
    QListWidget *resultList = nullptr;

    // The digits of the latest search, after the input rule.
    std::array<int, 4> digits() const { return m_digits; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void searchTypedDigits();
    void clearFullBoxBeforeKey(int key);
    void listExpressions();
    void announceResults();
    void focusDigitBox();

    QString m_appFolder;
    std::array<int, 4> m_digits{};
};

} // namespace brenquist
