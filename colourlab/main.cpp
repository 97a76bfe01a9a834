#include "windows.h"

#include "common/ui.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Veskalind"), QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/veskalind/icon.png")));
    veskalind::Windows windows;
    windows.showMixer();
    return app.exec();
}
