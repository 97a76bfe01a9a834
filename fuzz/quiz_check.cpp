// quendrilo-check's reading of a question folder: the answer-key file and
// the three level files (in any encoding, UTF-16 too), taken apart as the
// quiz takes them and then measured against the question box. Its findings
// print as whole lines, and a folder it finds clean is one the quiz reads.
// The input holds the four files one after another, separated by a byte
// 0x01; a missing part is a missing file.

#include "harness.h"

#include "quiz/questionbox.h"
#include "quiz/questionchecker.h"
#include "quiz/questionfiles.h"

#include "common/textfile.h"
#include "common/ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *folder = nullptr;

// No character that would cut, end or rearrange a terminal line.
bool printable(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return !line.isEmpty();
}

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
    // Every finding and figure prints as one whole line, whatever the
    // files hold.
    for (const quendrilo::CheckFinding &finding : report.findings) {
        FUZZ_CHECK(!finding.text.isEmpty());
        FUZZ_CHECK(printable(finding.toString()));
    }
    for (const QString &figure : report.figures)
        FUZZ_CHECK(printable(quendrilo::visibleText(figure)));

    // A folder the checker finds nothing in, the quiz reads: its keys, and
    // every question of every level.
    if (report.exitCode() == 0) {
        const quendrilo::KeyFileResult keys =
            quendrilo::parseAnswerKeys(common::readTextLines(quendrilo::keyFileIn(folder->path())));
        FUZZ_CHECK(keys.error == quendrilo::KeyFileResult::Error::None);
        for (int level = 1; level <= quendrilo::kLevelCount; ++level) {
            const QString path = quendrilo::questionFileIn(folder->path(), 100 * level);
            for (int k = 1; k <= keys.keys.questionCount(level); ++k) {
                const std::optional<QStringList> lines = quendrilo::readQuestionLines(path, k);
                FUZZ_CHECK(lines && lines->size() == quendrilo::kLinesPerQuestion);
            }
        }
    }
    return 0;
}
