#include "apptitle.h"
#include "menuwindow.h"

#include "common/appfolder.h"
#include "common/ui/messages.h"
#include "common/ui/placement.h"
#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{
        tollimark::kProgramName,
        QStringLiteral("Fennowick のメニュー。ボタンで四つのプログラムを始め、右クリックでその説明を見せます。"),
        QStringLiteral(":/launcher/suite.png")};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    tollimark::MenuWindow menu;
    common::showModeless(&menu);
    // The menu still opens, so that it can be closed as usual.
    if (const QString problem = common::appFolderProblem(); !problem.isEmpty())
        common::messageBox(&menu, tollimark::kAppTitle, problem, common::MessageIcon::Stop);
    return app.exec();
}
