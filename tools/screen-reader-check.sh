#!/usr/bin/env bash
# Plays the programs by keys under the Orca screen reader and checks what it
# speaks: a quiz round's first steps, a drill problem to its score, two
# make-10 searches and a service-time calculation. Each step must be heard
# as it appears, without the focus moving to it, and nothing twice.
#
#   bash tools/screen-reader-check.sh [--no-install] [SUITE_FOLDER]
#
# SUITE_FOLDER defaults to build/suite. The Debian packages it needs are
# installed first; with --no-install (as CTest runs it) a machine without
# them skips the check (exit status 77) instead.
#
# Runs on its own X display (Xvfb, with a window manager so that windows are
# activated as on a desktop) and its own session and accessibility buses; no
# sound card is needed: Orca's speech is taken from its log, not its voice.
# Prints what Orca spoke after each step (key echo marked), and one line per
# check; exits non-zero when a check failed. The logs stay in the folder
# named at the end when something failed.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
install=1
if [[ "${1:-}" == --no-install ]]; then
  install=0
  shift
fi
suite="$(cd "${1:-$root/build/suite}" 2>/dev/null && pwd)" || {
  echo "usage: tools/screen-reader-check.sh [--no-install] [SUITE_FOLDER]  (no suite folder at ${1:-$root/build/suite})" >&2
  exit 2
}
needed=(orca at-spi2-core dbus-daemon xvfb x11-utils xdotool openbox python3-pyatspi)

# The session bus comes first: Orca, the accessibility bus and the programs
# find each other through it, and a bus of our own keeps them apart from
# anything else running on the machine.
if [[ -z "${SCREEN_READER_CHECK_BUS:-}" ]]; then
  if ((install)); then
    source "$root/tools/install-packages.sh"
    install_packages "${needed[@]}"
  else
    for package in "${needed[@]}"; do
      if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        echo "Skipped: the package $package is not installed (tools/suite.sh test installs it)"
        exit 77
      fi
    done
  fi
  exec dbus-run-session -- env SCREEN_READER_CHECK_BUS=1 bash "${BASH_SOURCE[0]}" "$suite"
fi

work="$(mktemp -d)"
started=()
failures=0
passes=0
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null; done
  if ((failures)); then
    echo "Logs: $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

pass() { passes=$((passes + 1)); echo "ok    $*"; }
fail() { failures=$((failures + 1)); echo "FAIL  $*"; }
die() { fail "$*"; exit 1; }

# Everything the session writes stays in the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
  XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# A display of our own: Xvfb picks a free number and writes it to fd 3.
# The probe below connects and leaves; without a reset when its last client
# leaves, the next client is not turned away while the server starts again.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 1 100); do (($(wc -l <"$work/display") > 0)) && break; sleep 0.1; done
[[ -s "$work/display" ]] || die "Xvfb did not start: $(head -3 "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 1 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || die "the display $DISPLAY takes no clients: $(head -3 "$work/xvfb.log")"

# A window manager, which activates each window as it is shown, as on a
# desktop; without one no window is ever active and Orca speaks of none.
# It manages the screen once it has named itself on the root window.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for attempt in 1 2 3; do
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  started+=($!)
  for _ in $(seq 1 100); do
    window_manager_runs || ! kill -0 "${started[-1]}" 2>/dev/null && break
    sleep 0.1
  done
  window_manager_runs && break
  echo "  (the window manager did not start, attempt $attempt: $(tail -1 "$work/openbox.log"))"
done
window_manager_runs || die "no window manager on $DISPLAY: $(tail -3 "$work/openbox.log")"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
started+=($!)

# Orca, with every spoken line written to speech.log as it is spoken (its
# own debug log is buffered). Orca refuses to start while another Orca of
# the same user runs anywhere on the machine (and its --replace would kill
# that one); this one has a display and buses of its own, so it skips that
# check and keeps a process name of its own.
speech="$work/speech.log"
: >"$speech"
mkdir -p "$work/orca"
cat >"$work/orca/orca-customizations.py" <<EOF
import logging
handler = logging.FileHandler("$speech", encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)
EOF
/usr/bin/python3 - "$work/orca" "$work/orca-debug.log" >"$work/orca.out" 2>&1 <<'EOF' &
import sys
prefs, debug_file = sys.argv[1], sys.argv[2]
sys.argv = ["orca", "--user-prefs", prefs, "--debug", "--debug-file", debug_file]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.exit(launcher["main"]())
EOF
started+=($!)

# ---- What was spoken --------------------------------------------------------

# The spoken lines after line `mark` of the speech log, one per line, without
# Orca's prefix; key echo ends in the voice settings Orca appends to it.
spoken_since() {
  tail -n +"$(($1 + 1))" "$speech" | sed -En "s/^SPEECH OUTPUT: '(.*)'( voice=[a-z]+)?( \{.*\})?$/\1\3/p"
}
speech_lines() { wc -l <"$speech"; }
# Lines other than key echo.
said_since() {
  local line
  while IFS= read -r line; do
    [[ "$line" == *" {"*"}" ]] || printf '%s\n' "$line"
  done < <(spoken_since "$1")
}

# Waits until a line after `mark` matches the extended regular expression
# (at most `seconds`); true when one came.
wait_said() {
  local mark="$1" pattern="$2" seconds="${3:-10}" i
  for ((i = 0; i < seconds * 20; i++)); do
    said_since "$mark" | grep -Eq -- "$pattern" && return 0
    sleep 0.05
  done
  return 1
}

# Waits until Orca has been quiet for `quiet` seconds (at most 6 s).
wait_quiet() {
  local quiet="${1:-0.8}" last size i
  last=$(speech_lines)
  for ((i = 0; i < 120; i++)); do
    sleep "$quiet"
    size=$(speech_lines)
    [[ "$size" == "$last" ]] && return 0
    last=$size
  done
}

step_mark=0
step_name=""
# Starts a step: what is spoken from now on belongs to it.
step() {
  step_name="$1"
  step_mark=$(speech_lines)
  echo
  echo "== $step_name ($SECONDS s)"
}

# Prints what the step spoke so far.
show_step() {
  local line
  while IFS= read -r line; do
    if [[ "$line" == *" {"*"}" ]]; then
      echo "   (key echo) ${line%% \{*}"
    else
      echo "   \"$line\""
    fi
  done < <(spoken_since "$step_mark")
}

# Checks that exactly one line of the step matches the pattern.
heard_once() {
  local pattern="$1" what="$2" count
  count=$(said_since "$step_mark" | grep -Ec -- "$pattern")
  if ((count == 1)); then
    pass "$step_name: $what heard once"
  elif ((count == 0)); then
    fail "$step_name: $what not heard"
  else
    fail "$step_name: $what heard $count times"
  fi
}

# Checks that no line of the step was spoken twice.
nothing_twice() {
  local repeated
  repeated=$(said_since "$step_mark" | sort | uniq -d)
  if [[ -z "$repeated" ]]; then
    pass "$step_name: nothing spoken twice"
  else
    fail "$step_name: spoken twice: $(echo "$repeated" | paste -sd '|')"
  fi
}

# The text a program's box shows, as the accessibility bus gives it: the
# object named `name` in the application `app`.
shown_text() {
  /usr/bin/python3 - "$1" "$2" <<'EOF'
import sys
import pyatspi
app_name, name = sys.argv[1], sys.argv[2]
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != app_name:
        continue
    found = pyatspi.findDescendant(app, lambda o: o is not None and o.name == name and "Text" in pyatspi.listInterfaces(o))
    if found:
        text = found.queryText()
        print(text.getText(0, text.characterCount))
        sys.exit(0)
sys.exit(1)
EOF
}

# A text as it is compared: without white space (line breaks in a box are
# spaces in speech) and without Orca's full stop at the end.
squeezed() { printf '%s' "$1" | tr -d ' \n\t' | sed 's/　//g; s/\.$//'; }

# The first `count` characters of a text, white space left out.
first_chars() {
  local text
  text="$(squeezed "$1")"
  printf '%s' "${text:0:$2}"
}

# Regular-expression form of a literal text.
literal() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'; }

press() { xdotool key --clearmodifiers "$@"; }
typed() { xdotool type --delay 60 "$1"; }

# The line of the speech log that echoes the key `name` pressed after line
# `mark` (at most 2 s), or `mark` when no echo came.
key_echo_line() {
  local mark="$1" name="$2" i line
  for ((i = 0; i < 40; i++)); do
    line=$(tail -n +"$((mark + 1))" "$speech" | grep -n -m1 "^SPEECH OUTPUT: '$name '" | cut -d: -f1)
    [[ -n "$line" ]] && { echo $((mark + line)); return; }
    sleep 0.05
  done
  echo "$mark"
}

# What Orca says of a control the focus reached: its name and its role.
control_line='( push button| text| dialog| list| list item)( |\.|$)'

# Presses Tab until Orca names the control matching `pattern` (at most
# `tabs` times); true when it got there. After each Tab it waits until Orca
# has named the control it reached (what Orca says after the Tab's key echo;
# a description of the control before it may still trail in).
tab_to() {
  local pattern="$1" tabs="${2:-12}" mark i
  for ((i = 0; i < tabs; i++)); do
    mark=$(speech_lines)
    press Tab
    mark=$(key_echo_line "$mark" tab)
    wait_said "$mark" "$pattern|$control_line" 3
    if said_since "$mark" | grep -Eq -- "$pattern"; then
      wait_quiet 0.4
      return 0
    fi
    wait_quiet 0.3
  done
  return 1
}

programs=()
# Starts a program of the suite folder with Qt's accessibility on and waits
# until Orca has announced its window.
start_program() {
  local file="$1" title="$2" mark
  mark=$(speech_lines)
  (cd "$suite" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME="$work/settings" "./$file" >"$work/$title.log" 2>&1) &
  started+=($!)
  programs+=($!)
  wait_said "$mark" "^$title frame" 20 || return 1
  wait_quiet 0.8
}

stop_program() {
  local pid="${programs[-1]}"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  unset 'programs[-1]'
}

for _ in $(seq 1 600); do grep -q "^SPEECH OUTPUT: 'Screen reader on" "$speech" && break; sleep 0.05; done
grep -q "^SPEECH OUTPUT: 'Screen reader on" "$speech" || die "Orca did not start: $(tail -3 "$work/orca.out")"
echo "Orca is running on $DISPLAY ($(orca --version))"

# ---- The quiz ----------------------------------------------------------------

step "Quendrilo starts (first start: the greeting)"
start_program "Quendriloその２.exe" Quendrilo || die "the quiz's window was never announced"
show_step
greeting="$(shown_text Quendrilo 問題)"
heard_once "^(notification )?$(literal "${greeting:0:20}")" "the greeting"
nothing_twice

step "Return on 開始: the first question"
mark=$step_mark
press Return
wait_said "$mark" "[^ ]" 5
sleep 0.3
question="$(shown_text Quendrilo 問題)"
wait_said "$mark" "$(literal "$(first_chars "$question" 8)")" 5
wait_quiet
show_step
heard_once "^(notification )?$(literal "$(printf '%s' "$question" | head -1)")" "the question"
if said_since "$step_mark" | while IFS= read -r line; do squeezed "${line#notification }"; done \
  | grep -qxF -- "$(squeezed "$question")"; then
  pass "$step_name: the question heard whole"
else
  fail "$step_name: the question is not heard whole: $(squeezed "$question")"
fi
nothing_twice

step "1 (Ｏ): the judgement, then the next question by itself"
mark=$step_mark
press 1
wait_said "$mark" "よくできました|ざんねんでした" 5
# The next question comes a second after the judgement.
sleep 1.5
question="$(shown_text Quendrilo 問題)"
wait_said "$mark" "$(literal "$(first_chars "$question" 8)")" 5
wait_quiet
show_step
heard_once "よくできました|ざんねんでした" "the judgement"
heard_once "^(notification )?$(literal "$(printf '%s' "$question" | head -1)")" "the next question"
nothing_twice

step "3 (×): the judgement"
mark=$step_mark
press 3
wait_said "$mark" "よくできました|ざんねんでした" 5
wait_quiet 0.5
show_step
heard_once "よくできました|ざんねんでした" "the judgement"
nothing_twice
stop_program

# ---- The drill and the make-10 search ------------------------------------------

step "Brenquist starts"
start_program Brenquist Brenquist || die "the drill's window was never announced"
show_step

step "Tab to ひき算－ and Return: the first problem"
tab_to "^ひき算" || fail "$step_name: Tab never reached ひき算－"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" '\([0-9]+\)\.\.[0-9]+-[0-9]+=' 5
wait_quiet
show_step
heard_once '\(1\)\.\.[0-9]+-[0-9]+=' "the problem (1)..a-b="
nothing_twice
problem="$(said_since "$step_mark" | grep -Eo '\(1\)\.\.[0-9]+-[0-9]+=' | head -1)"
answer=""
if [[ "$problem" =~ \.\.([0-9]+)-([0-9]+)= ]]; then
  answer=$((BASH_REMATCH[1] - BASH_REMATCH[2]))
fi

step "The answer heard ($answer), Shift+Tab to 入力, Return: the judgement"
typed "${answer:-0}"
mark=$(speech_lines)
press shift+Tab
wait_said "$mark" "^入力" 3
wait_quiet 0.4
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "よくできました|残念でした" 5
wait_quiet
show_step
heard_once "^(notification )?よくできました！" "the judgement よくできました！"
nothing_twice

step "終わり: the score line"
tab_to "^終わり" 12 || fail "$step_name: Tab never reached 終わり"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "正解率" 5
wait_quiet
show_step
heard_once "正解率＝100％でした" "the score 正解率＝100％でした"
nothing_twice

step "？？？: the make-10 window, 1234 and 検索"
tab_to "^１０を作ろう" 12 || fail "$step_name: Tab never reached ？？？"
mark=$(speech_lines)
press Return
wait_said "$mark" "dialog" 5 || fail "$step_name: the make-10 window was never announced"
wait_quiet 0.5
typed 1234
tab_to "^検索" 4 || fail "$step_name: Tab never reached 検索"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "1\+2\+3\+4" 5
wait_quiet
show_step
heard_once "1\+2\+3\+4" "the results (1+2+3+4 among them)"
nothing_twice

step "1111 and 検索: no expression"
# The search gave the focus back to the digit box; a full box starts afresh.
typed 1111
tab_to "^検索" 4 || fail "$step_name: Tab never reached 検索"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "不可能でした" 5
wait_quiet
show_step
heard_once "不可能でした" "the message 不可能でした"
nothing_twice
press Escape
stop_program

# ---- The service-time calculator ------------------------------------------------

step "Hobrenzel starts: the prompt"
start_program Hobrenzel Hobrenzel || die "the calculator's window was never announced"
show_step
heard_once "時間を入力してください" "the prompt 時間を入力してください"
nothing_twice

step "2 hours, 入力"
typed 2
tab_to "^入力" 4 || fail "$step_name: Tab never reached 入力"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "[^ ]" 3
wait_quiet
show_step

step "分: the minutes prompt"
tab_to "^分" 4 || fail "$step_name: Tab never reached 分"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "分を入力してください" 5
wait_quiet
show_step
heard_once "分を入力してください" "the prompt 分を入力してください"
nothing_twice

step "90 minutes, 入力, 計算: the total"
typed 90
tab_to "^入力" 4 || fail "$step_name: Tab never reached 入力"
press Return
wait_quiet 0.5
tab_to "^計算" 6 || fail "$step_name: Tab never reached 計算"
step_mark=$(speech_lines)
press Return
wait_said "$step_mark" "3\.30" 5
wait_quiet
show_step
heard_once "あなたの奉仕時間は.*3\.30.*でした" "the total (あなたの奉仕時間は 合計 3.30 でした)"
nothing_twice
stop_program

echo
echo "Took $SECONDS s from Orca's start-up to the last check"
echo "$passes passed, $failures failed"
((failures == 0))
