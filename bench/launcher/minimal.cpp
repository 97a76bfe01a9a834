// The yardstick for start-up time: the smallest Qt Widgets program that
// shows a window with a label.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("minimal"));
    label.resize(265, 216);
    label.show();
    return app.exec();
}
