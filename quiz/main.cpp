#include "quiz/form7.h"

#include "common/appfolder.h"
#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{QStringLiteral("Quendrilo"),
                                   QStringLiteral("聖書クイズ。初級・中級・上級の十五問で一回です。"),
                                   QStringLiteral(":/quiz/icon.png")};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    quendrilo::Form7 form(common::appFolder());
    // Without its answer keys the quiz cannot run; the user has been told.
    if (!form.Form_Load())
        return 1;
    form.show();
    return app.exec();
}
