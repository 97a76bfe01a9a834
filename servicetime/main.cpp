/*
 * Starts the service-time calculator: answers command-line requests without opening a window,
 * otherwise sets up the application and runs one calculator window until it closes.
 */
#include "apptitle.h"
#include "calculatorwindow.h"

#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{hobrenzel::kAppTitle,
                                   QStringLiteral("奉仕時間の計算。時間と分を足して、合計を「時間.分」で表示します。"),
                                   QStringLiteral(":/servicetime/icon.png")};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    hobrenzel::CalculatorWindow window;
    window.show();
    return app.exec();
}
