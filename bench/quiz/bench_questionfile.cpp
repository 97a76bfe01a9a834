// How long showing a question takes on the largest question file the quiz
// accepts (32,767 lines), which it reads whole for every question. Prints the time
// per question for questions near the start, middle and end of the file,
// for the reader alone and for the round controller's click on the window.

#include "quiz/questionfiles.h"
#include "quiz/quizwindow.h"

#include "common/textfile.h"
#include "common/ui/graphicalbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRepeats = 40;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// 8,191 questions of four lines (32,764) and three more lines: Japanese text
// of about the shipped files' length, Windows-Japanese with CR LF.
QByteArray bigQuestionFile()
{
    QString text;
    for (int n = 1; n <= quendrilo::kMaxQuestionLines; ++n) {
        switch (n % 4) {
        case 1:
            text += QStringLiteral("問%1　モーセが神から十戒を受けた山はシナイ山である。\r\n").arg((n + 3) / 4);
            break;
        case 2:
            text += QStringLiteral("（出エジプト記 19章・20章）\r\n");
            break;
        default:
            text += QStringLiteral("\r\n");
        }
    }
    return common::encodeWindows31J(text);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
    // No question folder of the user's own takes the place of the one made
    // here.
    qputenv("XDG_DATA_HOME", QFile::encodeName(configDir.path()));
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString folder = dir.path();
    const QByteArray big = bigQuestionFile();
    writeFile(quendrilo::questionFilePath(folder, 100), big);
    writeFile(quendrilo::questionFilePath(folder, 200), big);
    writeFile(quendrilo::questionFilePath(folder, 300), big);
    writeFile(quendrilo::keyFilePath(folder),
              "200300400\r\n" + QByteArray(99, '1') + "\r\n" + QByteArray(99, '0') + "\r\n" + QByteArray(99, '2')
                  + "\r\n");
    std::printf("question file: %d lines, %lld bytes\n", quendrilo::kMaxQuestionLines, qlonglong(big.size()));

    // The same questions in UTF-8: the whole file is checked as UTF-8. And
    // in UTF-16, counted in two-byte units.
    const QString utf8Path = folder + QStringLiteral("/utf8.txt");
    writeFile(utf8Path, common::decodeText(big).toUtf8());
    const QString utf16Path = folder + QStringLiteral("/utf16.txt");
    QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    writeFile(utf16Path, toUtf16.encode(common::decodeText(big)));
    const QString path = quendrilo::questionFilePath(folder, 100);
    for (const int k : {1, 4096, 8191}) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepeats; ++i) {
            if (!quendrilo::readQuestionLines(path, k))
                qFatal("read failed");
        }
        std::printf("readQuestionLines, question %5d: %6.2f ms per question\n", k,
                    double(timer.nsecsElapsed()) / 1e6 / kRepeats);
    }

    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepeats; ++i) {
            if (!quendrilo::readQuestionLines(utf8Path, 8191))
                qFatal("read failed");
        }
        std::printf("readQuestionLines, UTF-8 file:     %6.2f ms per question\n",
                    double(timer.nsecsElapsed()) / 1e6 / kRepeats);
    }
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepeats; ++i) {
            if (!quendrilo::readQuestionLines(utf16Path, 8191))
                qFatal("read failed");
        }
        std::printf("readQuestionLines, UTF-16 file:    %6.2f ms per question\n",
                    double(timer.nsecsElapsed()) / 1e6 / kRepeats);
    }

    // Whole clicks on 開始/次の問題: the question read and shown in the window.
    quendrilo::QuizWindow window(folder);
    if (!window.startUp())
        qFatal("load failed");
    window.show();
    QElapsedTimer timer;
    timer.start();
    const int clicks = 15 * 4;
    for (int i = 0; i < clicks; ++i)
        window.startButton->click();
    std::printf("round controller + showQuestion:   %6.2f ms per question (%d questions)\n",
                double(timer.nsecsElapsed()) / 1e6 / clicks, clicks);
    return 0;
}
