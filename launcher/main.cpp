#include "form3.h"
#include "launcher.h"

#include "common/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Tollimark"), QStringLiteral(TOLLIMARK_VERSION));
    tollimark::Form3 menu;
    common::showModeless(&menu);
    return app.exec();
}
