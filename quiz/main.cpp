#include "quiz/about.h"
#include "quiz/quizwindow.h"

#include "common/appfolder.h"
#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{quendrilo::kAppTitle,
                                   QStringLiteral("聖書クイズ。初級・中級・上級の十五問で一回です。"),
                                   quendrilo::kIconResource};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    // A folder that cannot be used is told about as itself, not as a missing
    // data folder.
    if (const QString problem = common::appFolderProblem(); !problem.isEmpty()) {
        common::startupFailure(nullptr, quendrilo::kAppTitle, problem);
        return 1;
    }
    quendrilo::QuizWindow window(common::appFolder());
    // Without its answer keys the quiz cannot run; the user has been told.
    if (!window.startUp())
        return 1;
    window.show();
    return app.exec();
}
