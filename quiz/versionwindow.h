#pragma once
// The version window, opened from the 初級 label. It shows the program's
// version and release date and how often the quiz has been used (the count
// stored by the last normal shut-down).

#include <QWidget>

namespace common {
class Frame;
class GraphicalButton;
class Label;
} // namespace common

namespace quendrilo {

class VersionWindow final : public QWidget
{
    Q_OBJECT
public:
    // Reads the version and the stored count at once.
    // `useCount`: the count of starts the window shows, as it was stored
    // when this run began (the count the runs before it reached).
    explicit VersionWindow(int useCount, QWidget *parent = nullptr);

    common::Frame *frame = nullptr;
    common::Label *icon = nullptr;
    common::Label *nameLabel = nullptr;
    common::Label *versionCaption = nullptr; // "バージョン"
    common::Label *versionLabel = nullptr;
    common::Label *dateLabel = nullptr;
    common::Label *mottoLabel = nullptr;
    common::Label *useCountCaption = nullptr; // "ご使用回数："
    common::Label *useCountLabel = nullptr;
    common::GraphicalButton *okButton = nullptr;

private:
    void showVersionAndUseCount(int useCount);
};

} // namespace quendrilo
