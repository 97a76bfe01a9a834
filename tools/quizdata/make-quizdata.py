#!/usr/bin/env python3
"""Builds the Bible quiz's shipped data from the UTF-8 tables in this folder.

Writes, into data/Quendriloその２/ (Windows-Japanese text, CR LF):
  Quendrilo-100.txt   初級 questions   (from level1.txt)
  Quendrilo-200.txt   中級 questions   (from level2.txt)
  Quendrilo-300.txt   上級 questions   (from level3.txt)
  Quendrilo-xxx.txt   end numbers and the three answer-key lines
  Quendriloについて.txt  how to play  (from about.txt)

The key file is derived from the same records as the question files, so the
two cannot disagree. Every check below fails the whole run: nothing is
written unless all files pass. `--check` compares instead of writing and
fails when the shipped files are out of date.

Standard library only. Table format: see README.md in this folder.
"""

import argparse
import re
import sys
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_OUT = HERE.parent.parent / "data" / "Quendriloその２"

ENCODING = "cp932"
EOL = "\r\n"

# The quiz window's question box is 4215 x 1335 twips (281 x 89 px) in a
# 16 px bold proportional Gothic: four lines fit, and 271 px of each line
# hold text. 16 wide characters take 256 px, so 32 columns never wrap and
# push the fourth line out of sight. quendrilo-check measures the real
# widths in the quiz's own font; this is the quick check while writing.
QUESTION_COLUMNS = 32
LINES_PER_RECORD = 4
# The explanation window's text box is about 28 wide characters of 12 px;
# it wraps long lines itself, but the text reads better unbroken.
ABOUT_COLUMNS = 52
ABOUT_MIN_LINES, ABOUT_MAX_LINES = 15, 30
# The program counts a file's lines in a 16-bit signed integer.
MAX_FILE_LINES = 32767

FULLWIDTH_DIGITS = "１２３"
CHOICE_SEPARATOR = "　"
# A question's text is broken only after a 「、」, so that no line ends
# inside a phrase (連れて／来られた, 逃げる／途中); the reference is not part
# of the text.
LINE_BREAK_AFTER = "、"

# 初級 is for children, and the question box cannot show readings: its
# lines use only the 常用漢字 (the rest in kana). The list is generated, see
# its first line.
JOYO_FILE = HERE / "joyo-kanji.txt"
JOYO_COUNT = 2136
KANA_ONLY_LEVELS = (1,)

# The key order of a level has to look like a random order of its answers:
# a player who answers "the same as last time" or "the other one" should do
# no better than one who guesses. Both figures are compared with all orders
# of the same answers (each order equally likely), counted exactly:
# - repeats (an answer equal to the one before) lie in the range that holds
#   the middle 75 % of those orders; the old 中級 order, with 30 repeats in
#   51, lies outside it;
# - the longest run of equal answers lies in the range that holds the middle
#   90 % of them.
# There is no fixed cap on runs: a cap makes the answer after the longest
# allowed run certain. A shuffle of the shipped answers passes both checks
# about four times in five (76-83 % by level, see README.md).
REPEAT_TAIL = 0.125
RUN_TAIL = 0.05

# Chapters per book (66-book canon); the names used in the tables.
BOOK_CHAPTERS = {
    "創世記": 50, "出エジプト記": 40, "レビ記": 27, "民数記": 36, "申命記": 34,
    "ヨシュア記": 24, "士師記": 21, "ルツ記": 4, "サムエル記上": 31,
    "サムエル記下": 24, "列王記上": 22, "列王記下": 25, "歴代誌上": 29,
    "歴代誌下": 36, "エズラ記": 10, "ネヘミヤ記": 13, "エステル記": 10,
    "ヨブ記": 42, "詩編": 150, "箴言": 31, "コヘレトの言葉": 12, "雅歌": 8,
    "イザヤ書": 66, "エレミヤ書": 52, "哀歌": 5, "エゼキエル書": 48,
    "ダニエル書": 12, "ホセア書": 14, "ヨエル書": 3, "アモス書": 9,
    "オバデヤ書": 1, "ヨナ書": 4, "ミカ書": 7, "ナホム書": 3, "ハバクク書": 3,
    "ゼファニヤ書": 3, "ハガイ書": 2, "ゼカリヤ書": 14, "マラキ書": 4,
    "マタイ": 28, "マルコ": 16, "ルカ": 24, "ヨハネ": 21, "使徒言行録": 28,
    "ローマ": 16, "コリント一": 16, "コリント二": 13, "ガラテヤ": 6,
    "エフェソ": 6, "フィリピ": 4, "コロサイ": 4, "テサロニケ一": 5,
    "テサロニケ二": 3, "テモテ一": 6, "テモテ二": 4, "テトス": 3,
    "フィレモン": 1, "ヘブライ": 13, "ヤコブ": 5, "ペトロ一": 5, "ペトロ二": 3,
    "ヨハネ一": 5, "ヨハネ二": 1, "ヨハネ三": 1, "ユダ": 1, "黙示録": 22,
}


class DataError(Exception):
    pass


def is_kanji(c):
    return unicodedata.name(c, "").startswith(("CJK UNIFIED IDEOGRAPH", "CJK COMPATIBILITY IDEOGRAPH"))


def read_joyo(path=JOYO_FILE):
    """The 常用漢字 as a set; the file holds '#' comment lines and the
    characters on one line."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except OSError as e:
        raise DataError(f"{path.name}: {e.strerror}") from None
    chars = "".join(l.strip() for l in lines if not l.startswith("#"))
    joyo = set(chars)
    if len(chars) != JOYO_COUNT or len(joyo) != JOYO_COUNT or not all(is_kanji(c) for c in joyo):
        raise DataError(f"{path.name}: expected the {JOYO_COUNT} 常用漢字, found {len(joyo)} characters")
    return joyo


def check_line_breaks(body, where):
    """The question's own text (without the reference) is broken only after
    「、」, and never where two lines would fit on one."""
    text = [t.replace("{ref}", "") for t in body]
    text = [t for t in text if t]
    for first, second in zip(text, text[1:]):
        if not first.endswith(LINE_BREAK_AFTER):
            raise DataError(f"{where}: line {first!r} breaks the text inside a phrase; "
                            f"break it after a {LINE_BREAK_AFTER!r}")
        if columns(first + second) <= QUESTION_COLUMNS:
            raise DataError(f"{where}: lines {first!r} and {second!r} fit on one line")


def columns(text):
    """Display width in half-width columns; ambiguous characters count wide,
    as Japanese fonts draw them."""
    return sum(2 if unicodedata.east_asian_width(c) in "FWA" else 1 for c in text)


def check_encodable(text, where):
    try:
        encoded = text.encode(ENCODING)
    except UnicodeEncodeError as e:
        raise DataError(f"{where}: {text[e.start:e.end]!r} (U+{ord(text[e.start]):04X}) "
                        f"has no Windows-Japanese code") from None
    if encoded.decode(ENCODING) != text:
        raise DataError(f"{where}: does not survive a Windows-Japanese round trip")


def parse_reference(ref, where):
    """'創世記 6:14-22' / 'マタイ 27:2, 11' / '出エジプト記 7:14-12:30; 民数記 1:1'.
    Returns the display form of the first passage: （創世記6章）."""
    display = None
    book = None
    for part in (p.strip() for p in ref.split(";")):
        m = re.fullmatch(r"(?:(\S+) )?(\d+):(\d+(?:-\d+(?::\d+)?)?(?:, ?\d+(?:-\d+)?)*)", part)
        if not m:
            raise DataError(f"{where}: reference {part!r} is not 'Book ch:v[-v]'")
        book = m.group(1) or book
        if book not in BOOK_CHAPTERS:
            raise DataError(f"{where}: unknown book {book!r}")
        chapter = int(m.group(2))
        last_chapter = chapter
        for rng in m.group(3).replace(" ", "").split(","):
            ends = rng.split("-")
            first = int(ends[0])
            if len(ends) == 2:
                if ":" in ends[1]:
                    c, v = (int(x) for x in ends[1].split(":"))
                    if c <= chapter:
                        raise DataError(f"{where}: range {rng!r} does not move forward")
                    last_chapter = c
                elif int(ends[1]) <= first:
                    raise DataError(f"{where}: range {rng!r} does not move forward")
            if first < 1:
                raise DataError(f"{where}: verse 0 in {part!r}")
        if not 1 <= chapter <= last_chapter <= BOOK_CHAPTERS[book]:
            raise DataError(f"{where}: {book} has {BOOK_CHAPTERS[book]} chapters, not {last_chapter}")
        if display is None:
            unit = "編" if book == "詩編" else "章"
            span = f"{chapter}" if last_chapter == chapter else f"{chapter}-{last_chapter}"
            display = f"（{book}{span}{unit}）"
    return display


def read_records(path):
    """Records of a level table: header '@ ANSWER REFERENCE', then text lines;
    '#' lines and blank lines are ignored."""
    records = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.rstrip()
        where = f"{path.name}:{number}"
        if not line or line.startswith("#"):
            continue
        if line.startswith("@"):
            fields = line[1:].split(maxsplit=1)
            if len(fields) != 2:
                raise DataError(f"{where}: header needs an answer and a reference")
            answer, ref = fields
            records.append({"where": where, "answer": answer, "ref": ref, "text": []})
        elif not records:
            raise DataError(f"{where}: text before the first '@' header")
        else:
            records[-1]["text"].append(line)
    return records


def layout_choices(choices, room, where):
    """Lays the three choices into the lines left: one a line when there is
    room, otherwise packed in order with a wide space between them."""
    items = [f"{FULLWIDTH_DIGITS[i]}）{c}" for i, c in enumerate(choices)]
    if room >= 3:
        candidates = [[[0], [1], [2]]]
    elif room == 2:
        candidates = [[[0, 1], [2]], [[0], [1, 2]]]
    elif room == 1:
        candidates = [[[0, 1, 2]]]
    else:
        candidates = []
    for groups in candidates:
        lines = [CHOICE_SEPARATOR.join(items[i] for i in g) for g in groups]
        if all(columns(l) <= QUESTION_COLUMNS for l in lines):
            return lines
    raise DataError(f"{where}: the three choices do not fit into {room} line(s) "
                    f"of {QUESTION_COLUMNS} columns")


def build_level(path, level, kind, joyo):
    """Returns (display lines, key digits, answer list) for one level."""
    records = read_records(path)
    if not records:
        raise DataError(f"{path.name}: no questions")
    lines, key, answers = [], [], []
    seen = {}
    for rec in records:
        where = rec["where"]
        ref_text = parse_reference(rec["ref"], where)
        body = [t for t in rec["text"] if not t.startswith("- ")]
        choices = [t[2:].strip() for t in rec["text"] if t.startswith("- ")]
        # Every question shows where to read it up.
        if sum(t.count("{ref}") for t in body) != 1:
            raise DataError(f"{where}: every question shows its reference once ({{ref}})")
        statement = "".join(body).replace("{ref}", "")
        check_line_breaks(body, where)
        body = [t.replace("{ref}", ref_text) for t in body]
        if not body:
            raise DataError(f"{where}: no question text")
        # One style per level: statements in the true/false levels, questions
        # ending in 「か。」 in the choice level.
        ending = "。" if kind == "truefalse" else "か。"
        if not statement.endswith(ending):
            raise DataError(f"{where}: the text ends in {statement[-2:]!r}, not in {ending!r}")
        if kind == "truefalse":
            if rec["answer"] not in ("O", "X"):
                raise DataError(f"{where}: a true/false answer is O or X, not {rec['answer']!r}")
            if choices:
                raise DataError(f"{where}: choices in a true/false level")
            digit = "1" if rec["answer"] == "O" else "0"
            shown = body
        else:
            if rec["answer"] not in ("1", "2", "3"):
                raise DataError(f"{where}: a choice answer is 1, 2 or 3, not {rec['answer']!r}")
            if len(choices) != 3 or not all(choices):
                raise DataError(f"{where}: needs exactly three '- ' choice lines")
            if len(set(choices)) != 3:
                raise DataError(f"{where}: two choices are the same")
            digit = rec["answer"]
            shown = body + layout_choices(choices, LINES_PER_RECORD - len(body), where)
        if len(shown) > LINES_PER_RECORD:
            raise DataError(f"{where}: {len(shown)} lines, a record has {LINES_PER_RECORD}")
        for t in shown:
            if t != t.strip():
                raise DataError(f"{where}: line {t!r} starts or ends with a space")
            if columns(t) > QUESTION_COLUMNS:
                raise DataError(f"{where}: line {t!r} is {columns(t)} columns wide, "
                                f"the question box shows {QUESTION_COLUMNS}")
            check_encodable(t, where)
            if level in KANA_ONLY_LEVELS:
                rare = "".join(dict.fromkeys(c for c in t if is_kanji(c) and c not in joyo))
                if rare:
                    raise DataError(f"{where}: {rare} in {t!r} is not among the 常用漢字; "
                                    f"write it in kana")
        question = "".join(body)
        if question in seen:
            raise DataError(f"{where}: same question as {seen[question]}")
        seen[question] = where
        shown = shown + [""] * (LINES_PER_RECORD - len(shown))
        assert len(shown) == LINES_PER_RECORD
        lines.extend(shown)
        key.append(digit)
        answers.append(rec["answer"])

    count = len(records)
    end = 100 * level + count + 1
    # The end number is three characters of the key file's first line, and a
    # level's numbers must not run into the next level's hundred.
    limit = 100 * (level + 1) if level < 3 else 999
    if end > limit:
        raise DataError(f"{path.name}: {count} questions give the end number {end}, above {limit}")
    if len(lines) > MAX_FILE_LINES:
        raise DataError(f"{path.name}: {len(lines)} lines, the program reads at most {MAX_FILE_LINES}")
    return lines, "".join(key), answers


def longest_run(seq):
    best = run = 1
    for a, b in zip(seq, seq[1:]):
        run = run + 1 if a == b else 1
        best = max(best, run)
    return best


def repeats(seq):
    """How often an answer equals the one before it."""
    return sum(a == b for a, b in zip(seq, seq[1:]))


def orders_by_repeats(counts):
    """Counts the orders of a multiset of answers (counts[v] of answer v) by
    their number of repeats: {repeats: number of orders}. An order is a
    chain of runs, each of another answer than the one before; a run of
    length k adds k - 1 repeats."""
    cache = {}

    def arrange(rest, last):
        if not any(rest):
            return {0: 1}
        if (rest, last) not in cache:
            result = {}
            for v, left in enumerate(rest):
                if v == last:
                    continue
                for k in range(1, left + 1):
                    for r, n in arrange(rest[:v] + (left - k,) + rest[v + 1:], v).items():
                        result[r + k - 1] = result.get(r + k - 1, 0) + n
            cache[(rest, last)] = result
        return cache[(rest, last)]

    return arrange(tuple(counts), None)


def orders_with_runs_upto(counts, longest):
    """The number of orders of the answers with no run longer than `longest`."""
    cache = {}

    def arrange(rest, last):
        if not any(rest):
            return 1
        if (rest, last) not in cache:
            cache[(rest, last)] = sum(
                arrange(rest[:v] + (left - k,) + rest[v + 1:], v)
                for v, left in enumerate(rest) if v != last
                for k in range(1, min(left, longest) + 1))
        return cache[(rest, last)]

    return arrange(tuple(counts), None)


def central_range(distribution, tail):
    """The smallest and largest value such that at most `tail` of the
    distribution ({value: weight}) lies below and above them."""
    total = sum(distribution.values())
    values = sorted(distribution)
    below = 0
    low = values[0]
    for v in values:
        if below + distribution[v] > tail * total:
            low = v
            break
        below += distribution[v]
    above = 0
    high = values[-1]
    for v in reversed(values):
        if above + distribution[v] > tail * total:
            high = v
            break
        above += distribution[v]
    return low, high


def random_order_ranges(counts):
    """The accepted ranges of repeats and of the longest run for a level
    with these answer counts (see REPEAT_TAIL, RUN_TAIL)."""
    by_repeats = orders_by_repeats(counts)
    total = sum(by_repeats.values())
    # Orders by their longest run: those with runs of at most L, less those
    # with runs of at most L - 1. Once the longer ones are no more than the
    # tail, they are one group.
    by_run = {}
    shorter = 0
    for L in range(1, max(counts) + 1):
        upto = orders_with_runs_upto(counts, L)
        by_run[L] = upto - shorter
        shorter = upto
        if total - upto <= RUN_TAIL * total:
            by_run[L + 1] = total - upto
            break
    return central_range(by_repeats, REPEAT_TAIL), central_range(by_run, RUN_TAIL), by_repeats


def check_balance(name, answers, values, report):
    n = len(answers)
    counts = {v: answers.count(v) for v in values}
    share = n / len(values)
    # About even: each answer within 10 % of the questions (at least 2) of its fair share.
    slack = max(2, round(n * 0.10))
    for v in values:
        if abs(counts[v] - share) > slack:
            raise DataError(f"{name}: answer {v} occurs {counts[v]} times, "
                            f"expected about {share:.0f} (±{slack})")
    (rep_low, rep_high), (run_low, run_high), by_repeats = \
        random_order_ranges([counts[v] for v in values if counts[v]])
    total = sum(by_repeats.values())
    expected = sum(r * k for r, k in by_repeats.items()) / total
    same, run = repeats(answers), longest_run(answers)
    report.append(f"{name}: {n} questions, answers "
                  + ", ".join(f"{v}={counts[v]}" for v in values))
    report.append(f"    same answer as the one before {same} times in {n - 1} "
                  f"({100 * same / (n - 1):.0f} %; random orders {expected:.1f}, "
                  f"accepted {rep_low}-{rep_high}); longest run {run} (accepted {run_low}-{run_high})")
    report.append(f"    sequence {''.join(answers)}")
    if not rep_low <= same <= rep_high:
        raise DataError(f"{name}: the same answer follows the one before {same} times in "
                        f"{n - 1}; in random orders of these answers {expected:.1f} "
                        f"(accepted {rep_low}-{rep_high})")
    if not run_low <= run <= run_high:
        raise DataError(f"{name}: the longest run of equal answers is {run}; "
                        f"random orders of these answers give {run_low}-{run_high}")


def build_about(path):
    text = path.read_text(encoding="utf-8").splitlines()
    while text and not text[-1].strip():
        text.pop()
    if not ABOUT_MIN_LINES <= len(text) <= ABOUT_MAX_LINES:
        raise DataError(f"{path.name}: {len(text)} lines, expected "
                        f"{ABOUT_MIN_LINES}-{ABOUT_MAX_LINES}")
    for number, line in enumerate(text, 1):
        where = f"{path.name}:{number}"
        if line != line.rstrip():
            raise DataError(f"{where}: trailing space")
        if columns(line) > ABOUT_COLUMNS:
            raise DataError(f"{where}: {columns(line)} columns, at most {ABOUT_COLUMNS}")
        check_encodable(line, where)
    return text


def encode(lines):
    return "".join(l + EOL for l in lines).encode(ENCODING)


def build_all():
    report = []
    files = {}
    keys, ends = [], []
    levels = [
        (1, "level1.txt", "truefalse", "初級"),
        (2, "level2.txt", "truefalse", "中級"),
        (3, "level3.txt", "choice", "上級"),
    ]
    joyo = read_joyo()
    for level, source, kind, name in levels:
        lines, key, answers = build_level(HERE / source, level, kind, joyo)
        values = ["O", "X"] if kind == "truefalse" else ["1", "2", "3"]
        check_balance(f"{name} ({source})", answers, values, report)
        files[f"Quendrilo-{100 * level}.txt"] = encode(lines)
        keys.append(key)
        ends.append(100 * level + len(key) + 1)
    end_line = "".join(f"{e:03d}" for e in ends)
    assert len(end_line) == 9
    files["Quendrilo-xxx.txt"] = encode([end_line] + keys)
    report.append(f"end numbers {end_line}")
    files["Quendriloについて.txt"] = encode(build_about(HERE / "about.txt"))
    return files, report


def verify_written(files):
    """Reads the encoded files back as the program will: CR LF lines, four a
    record, and a key digit for every question of each level."""
    decoded = {name: data.decode(ENCODING) for name, data in files.items()}
    for name, text in decoded.items():
        if "\n" in text.replace(EOL, "") or "\r" in text.replace(EOL, ""):
            raise DataError(f"{name}: a line ending other than CR LF")
        if not text.endswith(EOL):
            raise DataError(f"{name}: the last line has no CR LF")
    key_lines = decoded["Quendrilo-xxx.txt"].split(EOL)[:4]
    for level in (1, 2, 3):
        end = int(key_lines[0][3 * (level - 1):3 * level])
        count = end - 100 * level - 1
        lines = decoded[f"Quendrilo-{100 * level}.txt"].split(EOL)[:-1]
        if len(lines) != LINES_PER_RECORD * count:
            raise DataError(f"level {level}: {len(lines)} lines for {count} questions")
        key = key_lines[level]
        allowed = "01" if level < 3 else "123"
        if len(key) != count or any(c not in allowed for c in key):
            raise DataError(f"level {level}: key line {key!r} does not fit {count} questions")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT,
                        help="folder to write (default: %(default)s)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when the files in --out differ")
    args = parser.parse_args()
    try:
        files, report = build_all()
        verify_written(files)
    except DataError as e:
        print(f"make-quizdata: error: {e}", file=sys.stderr)
        return 1
    print("\n".join(report))
    if args.check:
        stale = [n for n, d in files.items()
                 if not (args.out / n).is_file() or (args.out / n).read_bytes() != d]
        if stale:
            print("make-quizdata: out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        print(f"all {len(files)} files in {args.out} are up to date")
        return 0
    args.out.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (args.out / name).write_bytes(data)
    print(f"wrote {len(files)} files to {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
