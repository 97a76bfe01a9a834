// The yardstick for start-up time and memory: the least any of the suite's
// programs must do, a Qt Widgets window showing one line of Japanese text.
// Built a second time with MINIMAL_TEXT_BOX, the same window also holds an
// empty one-line text box, as the quiz, the drill and the calculator do: a
// text box lays its text out as it is made, which sets up the fonts before
// the window is shown, where the bare window sets them up when it first
// draws.
#include <QApplication>
#include <QLabel>
#ifdef MINIMAL_TEXT_BOX
#include <QLineEdit>
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("日本語の一行を表示します。"));
    label.resize(265, 216);
#ifdef MINIMAL_TEXT_BOX
    auto *box = new QLineEdit(&label);
    box->setGeometry(8, 150, 249, 30);
#endif
    label.show();
    return app.exec();
}
