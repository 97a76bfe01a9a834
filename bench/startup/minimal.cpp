// The yardstick for start-up time and memory: the least any of the suite's
// programs must do, a Qt Widgets window showing one line of Japanese text.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("日本語の一行を表示します。"));
    label.resize(265, 216);
    label.show();
    return app.exec();
}
