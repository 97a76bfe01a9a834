// quendrilo-check [--summary] [FOLDER]: checks a folder of quiz questions
// written for Quendrilo and prints one line per finding. Exit status 0 when
// the folder is clean, 1 with findings, 2 when it cannot be read. Without a
// folder it checks the one the quiz reads and says which.
//
// quendrilo-check --init: makes the user's own question folder, a copy of
// the questions shipped with the quiz, for editing. Exit status 0 when it
// was made, 1 when it exists already (it is left as it is), 2 when it
// cannot be made.

#include "quiz/questionbox.h"
#include "quiz/questionchecker.h"
#include "quiz/questionfiles.h"
#include "quiz/questionfolder.h"

#include "common/appfolder.h"
#include "common/bytenames.h"
#include "common/ui/fonts.h"
#include "common/ui/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace {

// Every line whole and on its own, whatever characters a question file
// gave it.
void print(FILE *stream, const QString &line)
{
    const QByteArray bytes = (quendrilo::visibleText(line) + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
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

int makeOwnFolder()
{
    using Result = quendrilo::FolderCopy::Result;
    const QString shipped = quendrilo::dataFolder(common::appFolder());
    const QString own = quendrilo::ownQuestionFolder();
    const quendrilo::FolderCopy copy = quendrilo::copyQuestionFolder(shipped, own);
    switch (copy.result) {
    case Result::Created:
        print(stdout, QStringLiteral("自分の問題のフォルダーを作り、プログラムと一緒の問題を写しました:"));
        print(stdout, own);
        print(stdout, QStringLiteral("このフォルダーのファイルを書き換えると、クイズはここにある問題を使います。"
                                     "書き換えたら quendrilo-check で確かめてください。"));
        return 0;
    case Result::Exists:
        print(stdout, QStringLiteral("自分の問題のフォルダーはもうあります。何も写さず、そのままにしました:"));
        print(stdout, own);
        return 1;
    case Result::Failed:
        break;
    }
    print(stderr, QStringLiteral("自分の問題のフォルダーを作れませんでした: %1").arg(own));
    print(stderr, copy.reason);
    return 2;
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
        "フォルダーを書かなければ、クイズが読むフォルダーを調べます。\n"
        "終了コード: 0 = 問題なし、1 = 指摘あり、2 = フォルダーを読めない\n"
        "--init の終了コード: 0 = 作った、1 = もうある（そのまま）、2 = 作れない"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption summary(QStringLiteral("summary"),
                                     QStringLiteral("ファイルごとの文字コードと、レベルごとの答えの割合と並びも表示します。"));
    parser.addOption(summary);
    const QCommandLineOption init(QStringLiteral("init"),
                                  QStringLiteral("自分の問題のフォルダーを作り、プログラムと一緒の問題を写します"
                                                 "（もうあれば何もしません）。"));
    parser.addOption(init);
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("問題フォルダー（またはそれを含むフォルダー）。なければクイズが読むフォルダー"),
                                 QStringLiteral("[FOLDER]"));
    parser.process(app);
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1 || (parser.isSet(init) && (!folders.isEmpty() || parser.isSet(summary)))) {
        print(stderr, QStringLiteral("使い方: quendrilo-check [--summary] [FOLDER]  または  quendrilo-check --init"));
        return 2;
    }
    if (parser.isSet(init))
        return makeOwnFolder();

    QString folder;
    if (folders.isEmpty()) {
        const quendrilo::QuestionFolder read = quendrilo::questionFolderFor(common::appFolder());
        folder = read.path;
        print(stdout, read.own ? QStringLiteral("調べるフォルダー: %1（自分の問題のフォルダー）").arg(common::shownPath(read.path))
                               : QStringLiteral("調べるフォルダー: %1（プログラムと一緒の問題。自分の問題のフォルダーは "
                                                "quendrilo-check --init で作れます）")
                                     .arg(common::shownPath(read.path)));
    } else {
        const QByteArray folderBytes = folderArgumentBytes(argc, argv, folders.first());
        QString problem;
        folder = common::reachablePath(folderBytes, &problem);
        if (folder.isEmpty()) {
            print(stderr, problem);
            return 2;
        }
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
