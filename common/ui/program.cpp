#include "program.h"

#include "messages.h"
#include "pictures.h"
#include "termination.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>

namespace common {

namespace {

bool print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream)
               == static_cast<std::size_t>(bytes.size())
        && std::fflush(stream) == 0;
}

QString helpText(const QString &command, const ProgramInfo &info)
{
    return QStringLiteral("使い方 (Usage): %1 [--help | --version]\n"
                          "\n"
                          "%2 — %3\n"
                          "Fennowick は家族や学ぶ人のための五つの小さな学習ソフトです。\n"
                          "\n"
                          "オプション (Options):\n"
                          "  --help     この使い方を表示して終わります (show this help)\n"
                          "  --version  バージョンを表示して終わります (show the version)\n")
        .arg(command, info.name, info.summary);
}

} // namespace

QString suiteVersion()
{
    return QStringLiteral(FENNOWICK_VERSION);
}

QString desktopId(const ProgramInfo &info)
{
    return QStringLiteral(FENNOWICK_DESKTOP_DOMAIN ".") + info.name;
}

std::optional<CommandLineAnswer> commandLineAnswer(const QStringList &arguments, const ProgramInfo &info)
{
    const QString command = arguments.isEmpty() ? info.name : QFileInfo(arguments.first()).fileName();
    // The first argument decides, as in most command-line programs.
    if (arguments.size() < 2)
        return std::nullopt;
    const QString &argument = arguments.at(1);
    if (argument == QLatin1String("--help"))
        return CommandLineAnswer{0, helpText(command, info), {}};
    if (argument == QLatin1String("--version"))
        return CommandLineAnswer{0, QStringLiteral("%1 (Fennowick) バージョン %2\n").arg(info.name, suiteVersion()), {}};
    const QString what = argument.startsWith(QLatin1Char('-')) ? QStringLiteral("知らないオプションです (unknown option)")
                                                               : QStringLiteral("引数は取りません (unexpected argument)");
    return CommandLineAnswer{
        2, {}, QStringLiteral("%1: %2: %3 （使い方は %1 --help）\n").arg(command, what, argument)};
}

std::optional<int> answerCommandLine(int argc, char *argv[], const ProgramInfo &info)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineAnswer> answer = commandLineAnswer(arguments, info);
    if (!answer)
        return std::nullopt;
    // A help text that could not be written (a full disk, a closed pipe) is
    // a failure too.
    if (!print(stdout, answer->out) || !print(stderr, answer->err))
        return answer->exitCode == 0 ? 1 : answer->exitCode;
    return answer->exitCode;
}

void setUpApplication(QApplication &app, const ProgramInfo &info)
{
    // One widget style, so graphical buttons show their own colours on every
    // desktop.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(info.name);
    QApplication::setApplicationVersion(suiteVersion());
    QApplication::setOrganizationName(QStringLiteral("Fennowick"));
    QApplication::setOrganizationDomain(QStringLiteral(FENNOWICK_ORGANIZATION_DOMAIN));
    // Ties the windows to the menu entry, so the task bar shows its name and
    // icon.
    QGuiApplication::setDesktopFileName(desktopId(info));
    if (!info.windowIcon.isEmpty())
        QApplication::setWindowIcon(suiteIcon(info.windowIcon));

    // Qt's own texts (a text box's context menu, standard dialogs) in
    // Japanese like the rest, whatever the desktop's language.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    closeWindowsOnTerminationSignals();

#if QT_CONFIG(sessionmanager)
    // The programs keep no session state, and a restart by the session
    // manager would hand them Qt's -session option, which they refuse.
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                     [](QSessionManager &manager) { manager.setRestartHint(QSessionManager::RestartNever); });
#endif
}

void startupFailure(QWidget *parent, const QString &title, const QString &text)
{
    print(stderr, title + QStringLiteral(": ") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))
                      + QLatin1Char('\n'));
    messageBox(parent, title, text);
}

} // namespace common
