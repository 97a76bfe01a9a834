#pragma once
// What each of the suite's programs is called and how it starts: its name,
// its desktop entry, its answers to --help and --version (given before any
// window system is touched, so they work without a display), the Qt set-up
// every program shares, and the start-up failures that also go to standard
// error for whoever started the program from a terminal or a script.

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;
class QWidget;

namespace common {

// The suite's one version, from the build; every program reports it.
QString suiteVersion();

struct ProgramInfo
{
    QString name;       // "Tollimark": application name and window class
    QString summary;    // what the program is, one Japanese line for --help
    QString windowIcon; // resource of the program's default window icon
};

// The desktop entry's id, which is also the name of the program's icon in
// the icon theme: "io.github.fennowick.Tollimark".
QString desktopId(const ProgramInfo &info);

// What the command line asks for, as text: the program starts (nullopt), or
// it prints `out` or `err` and ends with `exitCode`. `arguments` begins with
// the program's own path. Only --help and --version are understood.
struct CommandLineAnswer
{
    int exitCode = 0;
    QString out;
    QString err;
};
std::optional<CommandLineAnswer> commandLineAnswer(const QStringList &arguments, const ProgramInfo &info);

// commandLineAnswer() on the real command line, printed; the exit code when
// the program should end at once.
std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &info);

// Names, version, desktop entry, window icon, widget style and Qt's own
// texts in Japanese.
void setUpApplication(QApplication &app, const ProgramInfo &info);

// A message that ends the program at start-up: written to standard error,
// then shown in the usual message box.
void startupFailure(QWidget *parent, const QString &title, const QString &text);

} // namespace common
