#include "form13.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QString::fromLatin1(hobrenzel::kApplicationTitle), QStringLiteral("1.0.0"));
    hobrenzel::Form13 window;
    window.show();
    return app.exec();
}
