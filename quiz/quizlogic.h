#pragma once
// The quiz's rules that need no window: where its files lie, how the
// answer-key and question files read, the score, the start-up greeting and
// the access codes of the hidden pictures. Form7 applies them; the tests
// check them directly.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendrilo {

// The quiz's application title: its main window's caption and the title of
// its message boxes.
inline const QString kAppTitle = QStringLiteral("Quendrilo");

// ---- Version -------------------------------------------------------------

// The suite's version: its numbers are what the greeting compares.
inline constexpr int kVersionMajor = FENNOWICK_VERSION_MAJOR;
inline constexpr int kVersionMinor = FENNOWICK_VERSION_MINOR;
inline constexpr int kVersionRevision = FENNOWICK_VERSION_REVISION;

// "3.0.7": what the user is shown.
QString versionText();
// The three numbers' digits written one after another and read as a number
// (3.0.7 gives 307); it is what the settings store remembers.
int versionNumber();

// ---- Files ---------------------------------------------------------------

inline constexpr int kLevelCount = 3;
// A question file holds at most this many lines (its lines were counted in a
// 16-bit counter).
inline constexpr int kMaxQuestionLines = 32767;
inline constexpr int kLinesPerQuestion = 4;

QString dataFolder(const QString &appFolder);
QString keyFilePath(const QString &appFolder);
// levelBase is 100, 200 or 300.
QString questionFilePath(const QString &appFolder, int levelBase);
QString explanationFilePath(const QString &appFolder);
QString soundPath(const QString &appFolder, const QString &fileName);

// "初級", "中級", "上級" for levels 1-3.
QString levelName(int level);

struct AnswerKeys
{
    // The key file's first four lines, each with CR LF appended as read.
    std::array<QString, 4> keyLines;
    // levelEnd[L] for L = 1..3: the first question number of level L that
    // does not exist. Element 0 is unused.
    std::array<int, 4> levelEnd{};

    // Number of questions of a level, from its end number.
    int questionCount(int level) const { return levelEnd[level] - 100 * level - 1; }
};

struct KeyFileResult
{
    enum class Error {
        None,
        // Missing, unreadable, or an end number that is not a usable number:
        // the program asks for its data folder and ends.
        FolderMessage,
        // A key line lacks a digit for one of its level's questions.
        MissingKey,
    };
    Error error = Error::None;
    AnswerKeys keys;
    // With MissingKey: the level and the first question number without a
    // valid key digit.
    int level = 0;
    int questionNo = 0;
};

// Reads the answer-key file's lines (nullopt: the file could not be opened).
// An end number must be a decimal number that gives its level between 1 and
// 99 questions, so the three levels' numbers never run into each other.
KeyFileResult parseAnswerKeys(const std::optional<QStringList> &lines);

// The message shown when a key line lacks a digit (MissingKey).
QString missingKeyMessage(const KeyFileResult &result);

// Question k's four lines of a question file, each followed by a line end;
// fewer (or none) when the file is shorter. The whole file is read every
// time. nullopt when the file cannot be read or holds more than
// kMaxQuestionLines lines.
std::optional<QStringList> readQuestionLines(const QString &path, int k);
// The same for a question file's bytes.
std::optional<QStringList> questionLines(const QByteArray &bytes, int k);

// ---- Round ---------------------------------------------------------------

inline constexpr int kRoundLength = 15;
inline constexpr int kBeginnerSteps = 6;     // round steps 1-6
inline constexpr int kIntermediateEnd = 11;  // round steps 7-11

// Correct answers out of fifteen as a rounded percentage.
int percentage(int score);

// Whether a stored question number can be asked in its level; the numbers
// that cannot (left by longer question files) restart the level.
bool questionInLevel(const AnswerKeys &keys, int level, int questionNo);

// ---- Start-up greeting ---------------------------------------------------

struct Greeting
{
    QString text;
    bool restartCount = false; // the use count starts again from 0
};

// The version greeting for the stored use count and version (after the
// 30003 correction), or nullopt when the same version runs again.
std::optional<Greeting> versionGreeting(int storedCount, int storedVersion);
// The hint to the hidden pictures at the 10th and 20th counted start.
std::optional<QString> hiddenProgramHint(int storedCount);

// ---- Access codes --------------------------------------------------------

inline constexpr int kHiddenCode1 = 4071936; // opens Form14
inline constexpr int kHiddenCode2 = 730458;  // opens Form15

// Whether a digit occurs in either code.
bool isCodeDigit(int digit);
// The code entry after typing `digit` with the pointer on the 中級 label:
// the digit continues a code, restarts code 1, or changes nothing.
int codeStep(int entry, int digit);

} // namespace quendrilo
