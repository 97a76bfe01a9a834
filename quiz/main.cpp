#include "quiz/form7.h"

#include "common/appfolder.h"
#include "common/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Quendrilo"), QStringLiteral(QUENDRILO_VERSION));
    quendrilo::Form7 form(common::appFolder());
    // Without its answer keys the quiz cannot run; the user has been told.
    if (!form.Form_Load())
        return 0;
    form.show();
    return app.exec();
}
