/*
 * Starts the colour lab: answers command-line requests before any QApplication exists, then sets
 * up the application, opens the mixer and runs the event loop.
 */
#include "apptitle.h"
#include "colourlabwindows.h"

#include "common/ui/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const common::ProgramInfo info{veskalind::kAppTitle,
                                   QStringLiteral("色の実験室。赤・緑・青をまぜて色を作り、画像の色を拾います。"),
                                   QStringLiteral(":/colourlab/icon.png")};
    if (const std::optional<int> exitCode = common::answerCommandLine(argc, argv, info))
        return *exitCode;
    QApplication app(argc, argv);
    common::setUpApplication(app, info);
    // On main's stack, its destructor deletes any windows still open after exec returns.
    veskalind::ColourLabWindows windows;
    windows.showMixer();
    return app.exec();
}
