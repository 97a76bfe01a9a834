#pragma once
// Whether a level's answer-key order looks like chance: a player who
// answers "the same as last time", "the other one" or "after four equal
// answers it must change" should do no better than one who guesses. A key
// order is compared with all orders of the same answers, each taken as
// equally likely, counted exactly rather than sampled; the rules are those
// the shipped questions are made by (tools/quizdata/make-quizdata.py).

#include <QList>
#include <QStringView>

namespace quendrilo {

// The share of the orders that may lie below and above the accepted range:
// repeats keep to the middle 75 % of all orders, the longest run to the
// middle 90 %.
inline constexpr double kRepeatTail = 0.125;
inline constexpr double kRunTail = 0.05;

// The accepted figures for a level with given answer counts.
struct RandomOrderRanges
{
    int repeatLow = 0; // times an answer equals the one before it
    int repeatHigh = 0;
    double expectedRepeats = 0; // their mean over all orders
    int runLow = 0; // the longest run of equal answers
    int runHigh = 0;
};

// counts: how often each answer occurs, answers that do not occur left out
// or given as 0; at most three answers, at most 99 questions in all.
RandomOrderRanges randomOrderRanges(const QList<int> &counts);

// A level's key order (one character per question) against those ranges.
struct KeyOrderFigures
{
    int answers = 0;
    int repeats = 0;
    int longestRun = 0;
    RandomOrderRanges accepted;

    bool repeatsLikeChance() const { return repeats >= accepted.repeatLow && repeats <= accepted.repeatHigh; }
    bool longestRunLikeChance() const { return longestRun >= accepted.runLow && longestRun <= accepted.runHigh; }
};

// keys holds at most three different characters and at most 99 of them.
KeyOrderFigures keyOrderFigures(QStringView keys);

} // namespace quendrilo
