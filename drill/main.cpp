#include "drill/form11.h"

#include "common/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("Brenquist"), QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/drill/icon.png")));
    brenquist::Form11 form;
    form.show();
    return app.exec();
}
