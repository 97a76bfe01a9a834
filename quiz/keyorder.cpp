#include "keyorder.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace quendrilo {

namespace {

// Order counts grow to about 10^45 for 99 questions: they are kept in long
// double, which holds them exactly up to 2^64 and to 18 digits beyond. Sums
// are compared with the tail shares with this much room, so that a tie that
// is exact among the integers stays a tie.
using Count = long double;
constexpr Count kTolerance = 1e-12L;
constexpr int kMaxQuestions = 99;
constexpr int kMaxValues = 3;

using Answers = std::array<int, kMaxValues>;

// The number of sequences of a[0] A's, a[1] B's and a[2] C's in which no
// two neighbours are equal: the ways to line up the runs of the answers.
class Alternations
{
public:
    explicit Alternations(const Answers &most)
        : m_most(most)
        , m_endingIn(size_t(most[0] + 1) * size_t(most[1] + 1) * size_t(most[2] + 1) * kMaxValues, 0)
    {
        for (int a = 0; a <= most[0]; ++a) {
            for (int b = 0; b <= most[1]; ++b) {
                for (int c = 0; c <= most[2]; ++c) {
                    const Answers here{a, b, c};
                    for (int last = 0; last < kMaxValues; ++last) {
                        if (here[last] == 0)
                            continue;
                        Answers before = here;
                        before[last] -= 1;
                        Count ways = 0;
                        if (before[0] + before[1] + before[2] == 0) {
                            ways = 1;
                        } else {
                            for (int other = 0; other < kMaxValues; ++other) {
                                if (other != last)
                                    ways += endingIn(before, other);
                            }
                        }
                        m_endingIn[index(here, last)] = ways;
                    }
                }
            }
        }
    }

    Count operator()(const Answers &runs) const
    {
        if (runs[0] + runs[1] + runs[2] == 0)
            return 1;
        Count ways = 0;
        for (int last = 0; last < kMaxValues; ++last)
            ways += endingIn(runs, last);
        return ways;
    }

private:
    size_t index(const Answers &a, int last) const
    {
        return ((size_t(a[0]) * size_t(m_most[1] + 1) + size_t(a[1])) * size_t(m_most[2] + 1) + size_t(a[2])) * kMaxValues
            + size_t(last);
    }
    Count endingIn(const Answers &a, int last) const { return m_endingIn[index(a, last)]; }

    Answers m_most;
    std::vector<Count> m_endingIn;
};

// Binomial coefficients up to kMaxQuestions.
class Binomials
{
public:
    Binomials()
    {
        for (int n = 0; n <= kMaxQuestions; ++n) {
            m_rows[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                m_rows[n][k] = m_rows[n - 1][k - 1] + (k < n ? m_rows[n - 1][k] : 0);
        }
    }
    Count operator()(int n, int k) const { return k < 0 || k > n || n < 0 ? 0 : m_rows[n][k]; }

private:
    std::array<std::array<Count, kMaxQuestions + 1>, kMaxQuestions + 1> m_rows{};
};

// The ways to cut `count` equal answers into `runs` runs, each one at most
// `longest` long (compositions into parts of 1 to longest), for every count
// and number of runs up to `most`.
std::vector<std::vector<Count>> runSplits(int most, int longest)
{
    std::vector<std::vector<Count>> ways(size_t(most + 1), std::vector<Count>(size_t(most + 1), 0));
    ways[0][0] = 1;
    for (int count = 1; count <= most; ++count) {
        for (int runs = 1; runs <= count; ++runs) {
            Count sum = 0;
            for (int part = 1; part <= std::min(longest, count); ++part)
                sum += ways[size_t(count - part)][size_t(runs - 1)];
            ways[size_t(count)][size_t(runs)] = sum;
        }
    }
    return ways;
}

// The smallest and largest value such that at most `tail` of the weights
// lie below and above them; weights indexed by value.
std::pair<int, int> centralRange(const std::vector<Count> &weights, double tail)
{
    Count total = 0;
    for (const Count w : weights)
        total += w;
    const Count limit = Count(tail) * total + kTolerance * total;
    int low = 0;
    Count below = 0;
    for (int v = 0; v < int(weights.size()); ++v) {
        if (below + weights[size_t(v)] > limit) {
            low = v;
            break;
        }
        below += weights[size_t(v)];
    }
    int high = int(weights.size()) - 1;
    Count above = 0;
    for (int v = int(weights.size()) - 1; v >= 0; --v) {
        if (above + weights[size_t(v)] > limit) {
            high = v;
            break;
        }
        above += weights[size_t(v)];
    }
    return {low, high};
}

} // namespace

RandomOrderRanges randomOrderRanges(const QList<int> &counts)
{
    Answers answers{};
    int values = 0;
    for (const int c : counts) {
        if (c <= 0)
            continue;
        if (values == kMaxValues)
            return {};
        answers[size_t(values++)] = c;
    }
    const int n = answers[0] + answers[1] + answers[2];
    if (n == 0 || n > kMaxQuestions)
        return {};

    static const Binomials binomial;
    const Alternations alternations(answers);
    const auto runChoices = [&answers](int value) {
        // An answer that does not occur has no run; one that does, 1 to count.
        return std::pair{answers[size_t(value)] == 0 ? 0 : 1, answers[size_t(value)]};
    };
    const auto forEachRunSplit = [&](auto &&visit) {
        const auto [low0, high0] = runChoices(0);
        const auto [low1, high1] = runChoices(1);
        const auto [low2, high2] = runChoices(2);
        for (int j0 = low0; j0 <= high0; ++j0)
            for (int j1 = low1; j1 <= high1; ++j1)
                for (int j2 = low2; j2 <= high2; ++j2)
                    visit(Answers{j0, j1, j2});
    };

    // Orders by their repeats: an order of t runs has n - t repeats, and
    // `count` equal answers split into j runs in C(count - 1, j - 1) ways.
    std::vector<Count> byRepeats(size_t(n), 0);
    forEachRunSplit([&](const Answers &runs) {
        Count ways = alternations(runs);
        for (int v = 0; v < kMaxValues; ++v) {
            if (answers[size_t(v)] > 0)
                ways *= binomial(answers[size_t(v)] - 1, runs[size_t(v)] - 1);
        }
        byRepeats[size_t(n - (runs[0] + runs[1] + runs[2]))] += ways;
    });
    Count total = 0;
    Count repeatSum = 0;
    for (int r = 0; r < n; ++r) {
        total += byRepeats[size_t(r)];
        repeatSum += Count(r) * byRepeats[size_t(r)];
    }

    // Orders by their longest run: those with runs of at most L, less those
    // with runs of at most L - 1. Once the longer ones are no more than the
    // tail, they count as one group, at L + 1.
    const int most = *std::max_element(answers.begin(), answers.end());
    std::vector<Count> byRun(1, 0);
    Count shorter = 0;
    for (int longest = 1; longest <= most; ++longest) {
        const std::vector<std::vector<Count>> splits = runSplits(most, longest);
        Count upTo = 0;
        forEachRunSplit([&](const Answers &runs) {
            Count ways = alternations(runs);
            for (int v = 0; v < kMaxValues; ++v)
                ways *= splits[size_t(answers[size_t(v)])][size_t(runs[size_t(v)])];
            upTo += ways;
        });
        byRun.push_back(upTo - shorter);
        shorter = upTo;
        if (total - upTo <= Count(kRunTail) * total + kTolerance * total) {
            byRun.push_back(std::max<Count>(total - upTo, 0));
            break;
        }
    }

    RandomOrderRanges ranges;
    std::tie(ranges.repeatLow, ranges.repeatHigh) = centralRange(byRepeats, kRepeatTail);
    std::tie(ranges.runLow, ranges.runHigh) = centralRange(byRun, kRunTail);
    ranges.expectedRepeats = double(repeatSum / total);
    return ranges;
}

KeyOrderFigures keyOrderFigures(QStringView keys)
{
    KeyOrderFigures figures;
    figures.answers = int(keys.size());
    QHash<QChar, int> counts;
    int run = 0;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        counts[keys[i]] += 1;
        if (i > 0 && keys[i] == keys[i - 1]) {
            figures.repeats += 1;
            run += 1;
        } else {
            run = 1;
        }
        figures.longestRun = std::max(figures.longestRun, run);
    }
    if (counts.size() > kMaxValues || keys.size() > kMaxQuestions) {
        // Not a key line the quiz takes: nothing to compare with.
        figures.accepted = {0, std::max(0, figures.answers - 1), 0, 0, figures.answers};
        return figures;
    }
    figures.accepted = randomOrderRanges(counts.values());
    return figures;
}

} // namespace quendrilo
