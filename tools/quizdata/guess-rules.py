#!/usr/bin/env python3
"""Plays the question tables as someone who never read the Bible would.

Tries simple rules a player could follow without knowing the stories - from
the key order (answer as last time, the opposite, "after k equal answers it
must change", the answer given least so far), the position in the file, the
wording of the statements (numbers, length, sentence ending, names, quotes,
words like 最初 or 全部), and in 上級 from the choices (the middle, largest or
smallest number, the least or most round number, a well-known Bible number,
the longest or shortest choice, a name the other questions also use).

For each rule it prints how many questions it decides, how many of those it
gets right, and how far that is above what guessing gives on the same
questions (1/2 in 初級 and 中級, 1/3 in 上級; a rule that leaves two or three
choices open scores the matching fraction). In 初級 and 中級 the reverse of a
rule (Ｏ for ×) is a rule too and scores the negative figure, so a rule
counts by the size of its figure there. With --max-excess N it fails when a
rule beats guessing by more than N questions in a level.

    python3 tools/quizdata/guess-rules.py                # the table
    python3 tools/quizdata/guess-rules.py --max-excess 2 # and fail above 2

Standard library only.
"""

import argparse
import importlib.machinery
import re
import sys
import types
from pathlib import Path

HERE = Path(__file__).resolve().parent


def load_maker():
    loader = importlib.machinery.SourceFileLoader("make_quizdata", str(HERE / "make-quizdata.py"))
    module = types.ModuleType(loader.name)
    module.__file__ = loader.path
    sys.modules[loader.name] = module
    loader.exec_module(module)
    return module


MAKER = load_maker()

KATAKANA_WORD = re.compile(r"[ァ-ヴー・]{2,}")
NUMBER = re.compile(r"[0-9]+")
KANJI_NUMBER = re.compile(r"[〇一二三四五六七八九十百千万]+(?=[人日年歳回枚匹頭つ個倍夜籠度本晩番])")
# Words a player may take for signs of an overstated, made-up statement.
ABSOLUTE_WORDS = ("最初", "初めて", "全部", "すべて", "みな", "すぐ", "毎日", "いつも", "一番")
# Numbers a player may expect the Bible to prefer.
BIBLE_NUMBERS = {3, 7, 10, 12, 40, 70, 100, 300, 1000}


def kanji_number_value(text):
    digits = "〇一二三四五六七八九"
    total = section = current = 0
    for c in text:
        if c in digits:
            current = current * 10 + digits.index(c)
        elif c == "万":
            total += (section + current) * 10000
            section = current = 0
        else:
            section += (current or 1) * {"十": 10, "百": 100, "千": 1000}[c]
            current = 0
    return total + section + current


class Question:
    def __init__(self, level, number, record):
        self.level = level
        self.number = number
        self.answer = record["answer"]
        lines = [t for t in record["text"] if not t.startswith("- ")]
        self.text = "".join(lines).replace("{ref}", "")
        self.choices = [t[2:].strip() for t in record["text"] if t.startswith("- ")]

    def names(self):
        return set(KATAKANA_WORD.findall(self.text))


def read_levels():
    levels = {}
    for level in (1, 2, 3):
        records = MAKER.read_records(HERE / f"level{level}.txt")
        levels[level] = [Question(level, 100 * level + k, r) for k, r in enumerate(records, 1)]
    return levels


# ---- rules ----------------------------------------------------------------------
# A rule takes (question, index, the level's questions, the whole bank) and
# returns the set of answers it would pick among, or None where it does not
# decide (the player then guesses).


def previous(answers, i, back=1):
    return answers[i - back] if i >= back else None


def tf_rules():
    def key(f):
        return lambda q, i, qs, bank: f([x.answer for x in qs], i)

    def run_rule(k):
        def rule(a, i):
            if i < k or len(set(a[i - k:i])) != 1:
                return None
            return {"X" if a[i - 1] == "O" else "O"}
        return rule

    def least_so_far(a, i):
        if i == 0 or a[:i].count("O") == a[:i].count("X"):
            return None
        return {"O" if a[:i].count("O") < a[:i].count("X") else "X"}

    def feature(test):
        return lambda q, i, qs, bank: {"O" if test(q, i, qs, bank) else "X"}

    def median_length(qs):
        lengths = sorted(len(x.text) for x in qs)
        return lengths[len(lengths) // 2]

    def names_elsewhere(q, i, qs, bank):
        words = {w for lv in bank.values() for x in lv if x is not q
                 for w in KATAKANA_WORD.findall(x.text + " ".join(x.choices))}
        names = KATAKANA_WORD.findall(q.text)
        return bool(names) and names[-1] in words

    def large_number(q):
        values = [int(n) for n in NUMBER.findall(q.text)]
        values += [kanji_number_value(n) for n in KANJI_NUMBER.findall(q.text)]
        return any(v >= 100 for v in values)

    return [
        ("key: same answer as the previous question", key(lambda a, i: {previous(a, i)} if i else None)),
        ("key: the other answer than the previous one", key(lambda a, i: {"X" if a[i - 1] == "O" else "O"} if i else None)),
        ("key: same answer as two questions back", key(lambda a, i: {a[i - 2]} if i >= 2 else None)),
        ("key: after 2 equal answers, the other", key(run_rule(2))),
        ("key: after 3 equal answers, the other", key(run_rule(3))),
        ("key: after 4 equal answers, the other", key(run_rule(4))),
        ("key: the answer given less often so far", key(least_so_far)),
        ("position: first half Ｏ, second half ×", feature(lambda q, i, qs, b: i < len(qs) / 2)),
        ("position: odd numbers Ｏ, even numbers ×", feature(lambda q, i, qs, b: i % 2 == 0)),
        ("wording: Ｏ when it has a number", feature(lambda q, i, qs, b: bool(NUMBER.search(q.text) or KANJI_NUMBER.search(q.text)))),
        ("wording: × when a number is 100 or more", feature(lambda q, i, qs, b: not large_number(q))),
        ("wording: Ｏ when longer than the median", feature(lambda q, i, qs, b: len(q.text) > median_length(qs))),
        ("wording: Ｏ when it ends in 「…である／だった。」", feature(lambda q, i, qs, b: bool(re.search(r"(である|だった)。$", q.text)))),
        ("wording: Ｏ when it ends in 「…た。」", feature(lambda q, i, qs, b: q.text.endswith("た。"))),
        ("wording: × when it says who or what 「…のは」", feature(lambda q, i, qs, b: "のは" not in q.text)),
        ("wording: Ｏ when it has two commas or more", feature(lambda q, i, qs, b: q.text.count("、") >= 2)),
        ("wording: Ｏ when it quotes 「…」", feature(lambda q, i, qs, b: "「" in q.text)),
        ("wording: Ｏ when it names Jesus", feature(lambda q, i, qs, b: "イエス" in q.text)),
        ("wording: × when it has 最初, すぐ, 全部 …", feature(lambda q, i, qs, b: not any(w in q.text for w in ABSOLUTE_WORDS))),
        ("names: Ｏ when its last name comes up elsewhere", feature(names_elsewhere)),
        ("names: Ｏ when it has three names or more", feature(lambda q, i, qs, b: len(KATAKANA_WORD.findall(q.text)) >= 3)),
    ]


def choice_rules():
    def key(f):
        return lambda q, i, qs, bank: f([x.answer for x in qs], i)

    def run_rule(k):
        def rule(a, i):
            if i < k or len(set(a[i - k:i])) != 1:
                return None
            return {"1", "2", "3"} - {a[i - 1]}
        return rule

    def least_so_far(a, i):
        if i == 0:
            return None
        counts = {v: a[:i].count(v) for v in "123"}
        low = min(counts.values())
        return {v for v in "123" if counts[v] == low}

    def numbers(q):
        values = []
        for c in q.choices:
            m = NUMBER.search(c)
            if not m:
                return None
            values.append(int(m.group()))
        return values if len(set(values)) == 3 else None

    def by_number(pick):
        def rule(q, i, qs, bank):
            values = numbers(q)
            if values is None:
                return None
            best = pick(values)
            if best is None:
                return None
            return {str(k + 1) for k, v in enumerate(values) if v == best}
        return rule

    def roundness(v):
        zeros = 0
        while v and v % 10 == 0:
            v //= 10
            zeros += 1
        return zeros + (0.5 if v % 5 == 0 else 0)

    def by_length(longest):
        def rule(q, i, qs, bank):
            widths = [MAKER.columns(c) for c in q.choices]
            best = max(widths) if longest else min(widths)
            return {str(k + 1) for k, w in enumerate(widths) if w == best}
        return rule

    def but(rule):
        def other(q, i, qs, bank):
            picked = rule(q, i, qs, bank)
            if picked is None or len(picked) == 3:
                return None
            return {"1", "2", "3"} - picked
        return other

    def bible_number(q, i, qs, bank):
        values = numbers(q)
        if values is None:
            return None
        famous = {str(k + 1) for k, v in enumerate(values) if v in BIBLE_NUMBERS}
        return famous or None

    def known_names(known):
        # A name counts as known when one of its words (runs of katakana)
        # is a word of another question's text, in any level.
        def rule(q, i, qs, bank):
            if numbers(q) is not None:
                return None
            words = {w for lv in bank.values() for x in lv if x is not q
                     for w in KATAKANA_WORD.findall(x.text)}
            seen = {str(k + 1) for k, c in enumerate(q.choices)
                    if any(w in words for w in KATAKANA_WORD.findall(c))}
            picked = seen if known else {"1", "2", "3"} - seen
            return picked if picked and len(picked) < 3 else None
        return rule

    def shares_question_word(q, i, qs, bank):
        words = q.names()
        picked = {str(k + 1) for k, c in enumerate(q.choices) if any(w in c or c in w for w in words)}
        return picked if picked and len(picked) < 3 else None

    return [
        ("key: same answer as the previous question", key(lambda a, i: {a[i - 1]} if i else None)),
        ("key: the previous answer plus one (1→2→3→1)", key(lambda a, i: {"1231"["123".index(a[i - 1]) + 1]} if i else None)),
        ("key: the previous answer minus one (3→2→1→3)", key(lambda a, i: {"3123"["123".index(a[i - 1])]} if i else None)),
        ("key: any answer but the previous one", key(lambda a, i: {"1", "2", "3"} - {a[i - 1]} if i else None)),
        ("key: same answer as two questions back", key(lambda a, i: {a[i - 2]} if i >= 2 else None)),
        ("key: the answer two back plus one", key(lambda a, i: {"1231"["123".index(a[i - 2]) + 1]} if i >= 2 else None)),
        ("key: the answer two back minus one", key(lambda a, i: {"3123"["123".index(a[i - 2])]} if i >= 2 else None)),
        ("key: after 2 equal answers, another", key(run_rule(2))),
        ("key: after 3 equal answers, another", key(run_rule(3))),
        ("key: the answer given least so far", key(least_so_far)),
        ("position: always choice 1", lambda q, i, qs, b: {"1"}),
        ("position: always choice 2", lambda q, i, qs, b: {"2"}),
        ("position: always choice 3", lambda q, i, qs, b: {"3"}),
        ("position: choices 1, 2, 3, 1, 2, 3 …", lambda q, i, qs, b: {str(i % 3 + 1)}),
        ("position: choices 2, 3, 1, 2, 3, 1 …", lambda q, i, qs, b: {str((i + 1) % 3 + 1)}),
        ("position: choices 3, 1, 2, 3, 1, 2 …", lambda q, i, qs, b: {str((i + 2) % 3 + 1)}),
        ("position: choices 3, 2, 1, 3, 2, 1 …", lambda q, i, qs, b: {str(3 - i % 3)}),
        ("position: choices 2, 1, 3, 2, 1, 3 …", lambda q, i, qs, b: {str((1 - i) % 3 + 1)}),
        ("position: choices 1, 3, 2, 1, 3, 2 …", lambda q, i, qs, b: {str((0 - i) % 3 + 1)}),
        ("numbers: the middle number", by_number(lambda v: sorted(v)[1])),
        ("numbers: the largest number", by_number(max)),
        ("numbers: the smallest number", by_number(min)),
        ("numbers: the least round number", by_number(lambda v: min(v, key=roundness) if sorted(map(roundness, v))[0] < sorted(map(roundness, v))[1] else None)),
        ("numbers: the roundest number", by_number(lambda v: max(v, key=roundness) if sorted(map(roundness, v))[2] > sorted(map(roundness, v))[1] else None)),
        ("numbers: a well-known Bible number (7, 12, 40 …)", bible_number),
        ("choices: the longest choice", by_length(True)),
        ("choices: the shortest choice", by_length(False)),
        ("choices: anything but the longest choice", but(by_length(True))),
        ("choices: anything but the shortest choice", but(by_length(False))),
        ("names: a name other questions also use", known_names(True)),
        ("names: a name no other question uses", known_names(False)),
        ("names: a choice that shares a name with the question", shares_question_word),
    ]


def score(rule, questions, bank, options):
    decided, hits, chance = 0, 0.0, 0.0
    for i, q in enumerate(questions):
        picked = rule(q, i, questions, bank)
        if picked is None:
            continue
        decided += 1
        if q.answer in picked:
            hits += 1 / len(picked)
        chance += 1 / options
    return decided, hits, hits - chance


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--max-excess", type=float, default=None,
                        help="fail when a rule beats guessing by more than this many questions")
    args = parser.parse_args()
    try:
        bank = read_levels()
    except MAKER.DataError as e:
        print(f"guess-rules: error: {e}", file=sys.stderr)
        return 1
    names = {1: "初級", 2: "中級", 3: "上級"}
    worst = {}
    for level, questions in bank.items():
        choice = level == 3
        rules = choice_rules() if choice else tf_rules()
        options = 3 if choice else 2
        print(f"{names[level]}: {len(questions)} questions; rule: decided, right, above guessing")
        worst[level] = (0.0, "")
        for name, rule in rules:
            decided, hits, excess = score(rule, questions, bank, options)
            if not decided:
                continue
            pad = " " * max(0, 54 - MAKER.columns(name))
            print(f"    {name}{pad}{decided:3d} {hits:6.1f} {excess:+6.1f}")
            # A true/false rule's reverse scores -excess on the same questions.
            gain = excess if choice else abs(excess)
            if gain > worst[level][0]:
                worst[level] = (gain, name if gain == excess else name + ", reversed")
        print(f"    best rule beats guessing by {worst[level][0]:.1f} questions"
              + (f" ({worst[level][1]})" if worst[level][1] else ""))
    if args.max_excess is not None:
        failed = [lv for lv, (e, _) in worst.items() if e > args.max_excess]
        if failed:
            print("guess-rules: a rule beats guessing by more than "
                  f"{args.max_excess:g} questions in " + ", ".join(names[lv] for lv in failed),
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
