#pragma once
// The question folder checker behind quendrilo-check: it reads a folder of
// question and answer-key files with the quiz's own readers and lists what
// would go wrong in the quiz (end numbers that do not match the files, keys
// that are missing, text that turns to garbage or does not fit the question
// box, empty and repeated questions) and what lets a player guess answers
// from the wording instead of knowing them (the balance figures).

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace quendrilo {

struct CheckFinding
{
    enum class Severity { Error, Warning };

    QString file;  // the file's name inside the folder
    int line = 0;  // 1-based; 0 when the finding is about the whole file
    Severity severity = Severity::Error;
    QString text;

    // "Quendrilo-100.txt:5: エラー: …", as compilers print theirs: one line,
    // whatever characters the file holds (see visibleText()).
    QString toString() const;
};

// The text with every character that would not show on a terminal line, or
// would end, cut or rearrange it, written as <U+XXXX>: control characters
// (U+0000 cuts a C string, CR and LF break the line), format characters
// (byte-order marks, direction marks, zero-width spaces), line and
// paragraph separators, and halves of surrogate pairs standing alone.
QString visibleText(const QString &text);

// What the questions' lines are measured with: the question box's font and
// the width one line may take in it without wrapping, in pixels (see
// questionbox.h).
struct LineMeasure
{
    QFont font;
    double lineWidth = 0;
};

struct CheckReport
{
    // False when the folder itself could not be read; findings then holds
    // the reason.
    bool readable = true;
    QList<CheckFinding> findings;
    // The balance figures of each level, for --summary.
    QStringList figures;

    // 0 clean, 1 with findings, 2 when the folder cannot be read.
    int exitCode() const { return !readable ? 2 : findings.isEmpty() ? 0 : 1; }
};

// A statement form of a true/false question is answered Ｏ between these
// shares of the time wherever it occurs at least kMinFormCount times.
inline constexpr double kTrueShareLow = 0.40;
inline constexpr double kTrueShareHigh = 0.60;
inline constexpr int kMinFormCount = 5;
// In 上級 each choice number, and each rank of the right answer among number
// choices, is the answer between these shares of the time, in groups of at
// least kMinChoiceCount questions (fewer cannot split evenly three ways).
inline constexpr double kChoiceShareLow = 0.25;
inline constexpr double kChoiceShareHigh = 0.45;
inline constexpr int kMinChoiceCount = 6;

// Checks a question folder: the folder holding Quendrilo-xxx.txt and the
// three level files, or a program folder holding such a folder.
CheckReport checkQuestionFolder(const QString &folder, const LineMeasure &measure);

} // namespace quendrilo
