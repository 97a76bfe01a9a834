/*
 * Starts the program: it either answers the command line and exits with that code, or sets up the
 * application and runs the drill window until it closes.
 */
#include "drill/apptitle.h"
#include "drill/drillwindow.h"

#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{brenquist::kAppTitle,
                                   QStringLiteral("計算ドリル（＋ − × ÷）と、四つの数字で 10 を作る式を探す「10 を作ろう」。"),
                                   QStringLiteral(":/drill/icon.png")};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    brenquist::DrillWindow window;
    window.show();
    return app.exec();
}
