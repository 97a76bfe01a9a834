#pragma once
// The quiz's files, read without a window: where they lie, how the
// answer-key and question files read, and which question numbers a level
// holds. The quiz window and the question checker read them through here.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quendrilo {

inline constexpr int kLevelCount = 3;
// A question file holds at most this many lines (its lines were counted in a
// 16-bit counter).
inline constexpr int kMaxQuestionLines = 32767;
inline constexpr int kLinesPerQuestion = 4;

// The question folder shipped next to the program, and the files in it.
QString dataFolder(const QString &appFolder);
QString keyFilePath(const QString &appFolder);
// levelBase is 100, 200 or 300.
QString questionFilePath(const QString &appFolder, int levelBase);
QString explanationFilePath(const QString &appFolder);
QString soundPath(const QString &appFolder, const QString &fileName);

// The same files in a given question folder (questionfolder.h says which
// one the quiz reads).
QString keyFileIn(const QString &questionFolder);
QString questionFileIn(const QString &questionFolder, int levelBase);
QString explanationFileIn(const QString &questionFolder);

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

// Whether a stored question number can be asked in its level; the numbers
// that cannot (left by longer question files) restart the level.
bool questionInLevel(const AnswerKeys &keys, int level, int questionNo);

} // namespace quendrilo
