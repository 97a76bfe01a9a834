// quendrilo-check FOLDER: checks a folder of quiz questions written for
// Quendrilo and prints one line per finding. Exit status 0 when the folder
// is clean, 1 with findings, 2 when it cannot be read.

#include "quiz/questionbox.h"
#include "quiz/questionchecker.h"

#include "common/bytenames.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stream);
}

// The question box as the quiz window builds it (questionbox.h): the
// questions' font, and the width its lines are laid out in.
quendrilo::LineMeasure questionBoxMeasure()
{
    using quendrilo::kQuestionBox;
    return {common::windowFont(kQuestionBox.face, kQuestionBox.points, kQuestionBox.bold),
            double(kQuestionBox.lineWidth())};
}

// The folder argument as the command line gave it: Qt decodes arguments as
// UTF-8 and would lose a name in other bytes (Windows-31J from an archive).
QByteArray folderArgumentBytes(int argc, char *argv[], const QString &decoded)
{
    for (int i = argc - 1; i >= 1; --i) {
        if (QFile::decodeName(argv[i]) == decoded && qstrcmp(argv[i], "--") != 0)
            return QByteArray(argv[i]);
    }
    return QFile::encodeName(decoded);
}

} // namespace

int main(int argc, char *argv[])
{
    // The checker measures text but shows nothing: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set up as the quiz is, so that its fonts resolve alike.
    common::setUpApplication(app, {QStringLiteral("quendrilo-check"), QString(), QString()});

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quendrilo の問題フォルダー（Quendrilo-xxx.txt と Quendrilo-100/200/300.txt）を調べます。\n"
        "終了コード: 0 = 問題なし、1 = 指摘あり、2 = フォルダーを読めない"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption summary(QStringLiteral("summary"), QStringLiteral("レベルごとの答えの割合も表示します。"));
    parser.addOption(summary);
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("問題フォルダー（またはそれを含むフォルダー）"));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        print(stderr, QStringLiteral("使い方: quendrilo-check [--summary] FOLDER"));
        return 2;
    }

    const QByteArray folderBytes = folderArgumentBytes(argc, argv, parser.positionalArguments().first());
    QString problem;
    const QString folder = common::reachablePath(folderBytes, &problem);
    if (folder.isEmpty()) {
        print(stderr, problem);
        return 2;
    }
    const quendrilo::CheckReport report = quendrilo::checkQuestionFolder(folder, questionBoxMeasure());
    for (quendrilo::CheckFinding finding : report.findings) {
        // A folder reached through a link is named as the user gave it.
        finding.file = common::shownPath(finding.file);
        print(stdout, finding.toString());
    }
    if (parser.isSet(summary)) {
        for (const QString &line : report.figures)
            print(stdout, line);
    }
    return report.exitCode();
}
