// A program's answers to its command line, and the set-up every program
// shares: names, version, desktop entry and Qt's own texts in Japanese.

#include "common/ui/program.h"

#include <QApplication>
#include <QtTest>

class TestProgram : public QObject
{
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void noArgumentsStartsTheProgram();
    void setUp();

private:
    // This is shared by every test in the class, and its description is repeated in the expected
    // help text after the program name.
    const common::ProgramInfo m_info{QStringLiteral("Tollimark"), QStringLiteral("Fennowick のメニュー。"),
                                     QStringLiteral(":/nothing.png")};
};

void TestProgram::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString help = QStringLiteral("使い方 (Usage): tollimark [--help | --version]\n"
                                        "\n"
                                        "Tollimark — Fennowick のメニュー。\n"
                                        "Fennowick は家族や学ぶ人のための五つの小さな学習ソフトです。\n"
                                        "\n"
                                        "オプション (Options):\n"
                                        "  --help     この使い方を表示して終わります (show this help)\n"
                                        "  --version  バージョンを表示して終わります (show the version)\n");
    // FENNOWICK_VERSION is pasted into the literal at compile time, so the build must define it as
    // a string literal.
    const QString version = QStringLiteral("Tollimark (Fennowick) バージョン " FENNOWICK_VERSION "\n");
    const QString bin = QStringLiteral("/usr/bin/tollimark");
    QTest::newRow("help") << QStringList{bin, "--help"} << 0 << help << QString();
    QTest::newRow("version") << QStringList{bin, "--version"} << 0 << version << QString();
    // Only the first argument is looked at, so a trailing unknown option is ignored here, while a
    // leading one is an error (see "unknown before help").
    QTest::newRow("first argument decides") << QStringList{bin, "--version", "--bogus"} << 0 << version << QString();
    // The usage line names the command as it was typed.
    QTest::newRow("program's own file name")
        << QStringList{"/usr/lib/fennowick/Quendriloその２.exe", "--help"} << 0
        << QString(help).replace(QStringLiteral("tollimark ["), QStringLiteral("Quendriloその２.exe [")) << QString();

    // The error names the command "tollimark" and ends in one newline; %1 is filled with the
    // offending argument.
    const QString unknown = QStringLiteral("tollimark: 知らないオプションです (unknown option): %1 （使い方は tollimark --help）\n");
    // Errors exit with code 2, write nothing to standard output, and write only the error to
    // standard error.
    QTest::newRow("unknown option") << QStringList{bin, "--verbose"} << 2 << QString() << unknown.arg("--verbose");
    // Options match only in their exact form: a different case, a short form or an attached value
    // each count as unknown.
    QTest::newRow("help in capitals") << QStringList{bin, "--HELP"} << 2 << QString() << unknown.arg("--HELP");
    QTest::newRow("short help") << QStringList{bin, "-h"} << 2 << QString() << unknown.arg("-h");
    QTest::newRow("help with a value") << QStringList{bin, "--help=all"} << 2 << QString() << unknown.arg("--help=all");
    // Qt's own options are not the programs' options.
    QTest::newRow("Qt's platform option") << QStringList{bin, "-platform", "offscreen"} << 2 << QString()
                                          << unknown.arg("-platform");
    QTest::newRow("unknown before help") << QStringList{bin, "--bogus", "--help"} << 2 << QString()
                                         << unknown.arg("--bogus");
    // An argument that is not an option gets its own message rather than the unknown-option one.
    QTest::newRow("file name") << QStringList{bin, "問題.txt"} << 2 << QString()
                               << QStringLiteral("tollimark: 引数は取りません (unexpected argument): 問題.txt "
                                                 "（使い方は tollimark --help）\n");
}

void TestProgram::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // An empty optional means the program should start normally; every row here expects an answer
    // instead.
    const std::optional<common::CommandLineAnswer> answer = common::commandLineAnswer(arguments, m_info);
    QVERIFY(answer);
    QCOMPARE(answer->exitCode, exitCode);
    QCOMPARE(answer->out, out);
    QCOMPARE(answer->err, err);
    // An error is one line.
    QCOMPARE(answer->err.count(QLatin1Char('\n')), err.isEmpty() ? 0 : 1);
}

void TestProgram::noArgumentsStartsTheProgram()
{
    // With argv[0] alone there is nothing to answer, so the call returns an empty optional.
    QVERIFY(!common::commandLineAnswer({QStringLiteral("/usr/bin/tollimark")}, m_info));
}

void TestProgram::setUp()
{
    // qApp is the QApplication that QTEST_MAIN creates.
    common::setUpApplication(*qApp, m_info);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tollimark"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(FENNOWICK_VERSION));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Fennowick"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.fennowick.Tollimark"));
    // Qt's own texts, such as a text box's context menu, read in Japanese.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("コピー(&C)"));
}

// Because QApplication is included, QTEST_MAIN builds a QApplication, which setUp dereferences
// through qApp.
QTEST_MAIN(TestProgram)
#include "tst_program.moc"
