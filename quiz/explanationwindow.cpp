#include "explanationwindow.h"

#include "about.h"
#include "questionfiles.h"

#include "common/textfile.h"
#include "common/ui/messages.h"
#include "common/ui/pictures.h"
#include "common/ui/textviewer.h"

#include <QPlainTextEdit>

namespace quendrilo {

ExplanationWindow::ExplanationWindow(const QuestionFolder &folder, QWidget *parent)
    : TextViewer({.width = 5760, .height = 4200, .fixedBorder = true, .textFace = common::kProportionalGothicFace},
                 parent)
    , m_folder(folder)
{
    setWindowTitle(kAboutTitle);
    setWindowIcon(common::suiteIcon(kIconResource));
    loadExplanation();
}

void ExplanationWindow::loadExplanation()
{
    const std::optional<QStringList> lines = common::readTextLines(explanationFileIn(m_folder.path));
    if (!lines) {
        common::messageBox(this, kAppTitle,
                           namingFolder(QStringLiteral("\\Quendriloその２\\Quendriloについて.txt が見つかりません。"),
                                        m_folder));
        textBox->setPlainText(QStringLiteral("ファイルが見つかりませんでした。\n")
                            + QStringLiteral("「Quendriloその２」フォルダーの中に「Quendriloについて」"
                                             "textファイルがあるかご確認ください。"));
        return;
    }
    showLines(*lines);
}

} // namespace quendrilo
