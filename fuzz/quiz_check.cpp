// quendrilo-check's reading of a question folder: the answer-key file and
// the three level files, taken apart as the quiz takes them and then
// measured against the question box. The input holds the four files one
// after another, separated by a byte 0x01; a missing part is a missing file.

#include "harness.h"

#include "quiz/questionbox.h"
#include "quiz/questionchecker.h"

#include "common/ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As the checker runs: an application for the font, no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static QTemporaryDir dir;
    folder = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const names[] = {"Quendrilo-xxx.txt", "Quendrilo-100.txt", "Quendrilo-200.txt",
                                        "Quendrilo-300.txt"};
    const QList<QByteArray> parts = fuzzing::bytes(data, size).split('\x01');
    for (int i = 0; i < 4; ++i) {
        const QString path = folder->filePath(QString::fromLatin1(names[i]));
        QFile::remove(path);
        if (i < parts.size()) {
            QFile file(path);
            FUZZ_CHECK(file.open(QIODevice::WriteOnly));
            file.write(parts[i]);
        }
    }
    // Measured as the checker measures: against the quiz's question box.
    using quendrilo::kQuestionBox;
    static const quendrilo::LineMeasure measure{common::windowFont(kQuestionBox.face, kQuestionBox.points,
                                                                   kQuestionBox.bold),
                                                double(kQuestionBox.lineWidth())};
    const quendrilo::CheckReport report = quendrilo::checkQuestionFolder(folder->path(), measure);
    FUZZ_CHECK(report.exitCode() >= 0 && report.exitCode() <= 2);
    for (const quendrilo::CheckFinding &finding : report.findings)
        FUZZ_CHECK(!finding.text.isEmpty() && !finding.toString().isEmpty());
    return 0;
}
