#!/usr/bin/env python3
"""Runs the designs of the corpus through GHDL and compares its reports, text output and exit status with
the expected ones of each design (NAME.err, NAME.out, NAME.status), after putting both in one form.

Usage: difftest-ghdl-corpus.py [-j JOBS] [-o DIR] [--reuse] CORPUS_DIR [NAME...]
  -j JOBS  designs run at once (default 4)
  -o DIR   where the results go (default ghdl-corpus in the current directory): results.tsv (name, class,
           detail), GHDL's output of each run (DIR/ghdl/NAME.json) and, for each design left unexplained,
           DIR/diff/NAME.diff (expected, then GHDL)
  --reuse  take GHDL's output of an earlier run from DIR/ghdl instead of running it again

Each design is analysed with `ghdl -a --std=08` (the steps of NAME.analyze one by one, `--work LIB` as
`--work=LIB`, `--relaxed` as `-frelaxed`; `-fsynopsys` when the design uses a package of Synopsys) and run
with `ghdl --elab-run --std=08 tb` and the generics of NAME.options, each under `timeout 20`. Other run
options are not passed, so a design whose options set more than generics is left out. This is a tool for
a person, not a test: GHDL has faults of its own, listed by class in results.tsv.

Both sides become a list of reports `(time in fs, severity, message)` and a list of other output lines.
The expected reports come from NAME.err without the `(:path:)` suffix (warnings dropped); GHDL's from its
standard output, with `@10ns` scaled to femtoseconds, and its warnings of elaboration dropped. GHDL's own lines (`...:error: ...`, `in process ...`, `from: ...`,
"simulation stopped/finished") are dropped, and so are the run-time errors on the expected side (lines
`(error): ...`): their texts differ by design. The classes:
  equal                      the same reports in the same order, the same output and status
  known-assertion-full-stop  equal once "Assertion violation." loses its full stop
  known-order-in-delta       the same reports at each time, in another order
  known-stop-ends-delta      GHDL has more reports at the last time, after a stop, finish or failure
  known-delta-limit          the expected run ends at the delta limit
  known-run-time-error       the same up to a run-time error that both report in their own words
  ghdl-misses-run-error      the same up to a run-time error of the expected run that GHDL runs past
  excluded-*                 GHDL did not analyse, crashed, timed out, or the options are not generics
  differ-status / differ-reports / differ-output   left for a person to look at
"""
import argparse
import collections
import concurrent.futures
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

UNITS = {"fs": 1, "ps": 10**3, "ns": 10**6, "us": 10**9, "ms": 10**12, "sec": 10**15, "min": 60 * 10**15,
         "hr": 3600 * 10**15}
REPORT = re.compile(r"^(?P<where>[^\s:]*:\d+:\d+:)?@(?P<time>\d+)(?: ?(?P<unit>fs|ps|ns|us|ms|sec|min|hr))?:"
                    r"\((?P<kind>[a-z ]+)\): ?(?P<text>.*)$")
OUR_PATH = re.compile(r" \(:(?:(?! \(:).)*:\)$")
GHDL_WARNING = re.compile(r"^\S+:\d+:\d+:warning: ")
SYNOPSYS = re.compile(r"\bstd_logic_(arith|unsigned|signed|misc|textio)\b", re.I)
CARET = re.compile(r"^\s*\^")
GHDL_OWN = re.compile(r"^(/\S*ghdl\S*:|ghdl\S*:|in process |  from: |simulation (stopped|finished))")


class Side:
    def __init__(self):
        self.reports = []  # (fs, severity, text)
        self.output = []  # text written to OUTPUT
        self.diagnostics = False  # an error of elaboration or of the run, in the simulator's own words
        self.delta_limit = False


def parse_expected(err, out):
    side = Side()
    lines = err.splitlines()
    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        match = REPORT.match(line)
        if not match:
            side.diagnostics |= ":warning:" not in line
            continue
        text = match["text"]
        # A message of several lines ends at the line that carries the path.
        while not OUR_PATH.search(text) and index < len(lines) and not REPORT.match(lines[index]):
            text += "\n" + lines[index]
            index += 1
        text = OUR_PATH.sub("", text)
        if match["kind"] == "error":
            side.diagnostics = True
            side.delta_limit |= "time does not advance" in text
            continue
        side.reports.append((int(match["time"]), match["kind"], text))
    side.output = out.splitlines()
    return side


def parse_ghdl(out, err, joins):
    """`joins`: lines of standard output that are no report continue the report before them (the design
    writes nothing to OUTPUT, so they are the rest of a message of several lines)."""
    side = Side()
    lines = out.splitlines() + [None] + err.splitlines()
    skip = 0
    output = True
    joined = 0
    for index, line in enumerate(lines):
        if line is None:
            output = False
            continue
        if skip:
            skip -= 1
            continue
        if GHDL_WARNING.match(line):
            # A diagnostic of elaboration, shown with its source line and a caret under it.
            skip = 2 if index + 2 < len(lines) and lines[index + 2] is not None and CARET.match(lines[index + 2]) else 0
            continue
        match = REPORT.match(line)
        if match:
            fs = int(match["time"]) * UNITS[match["unit"] or "fs"]
            side.reports.append((fs, match["kind"], match["text"]))
        elif GHDL_OWN.match(line) or not output:
            side.diagnostics |= "stopped" not in line and "finished" not in line
        elif joins and side.reports:
            fs, kind, text = side.reports[-1]
            side.reports[-1] = (fs, kind, text + "\n" + line)
            joined = len(side.reports)
        else:
            side.output.append(line)
    if side.diagnostics and side.reports and joined == len(side.reports):
        # GHDL writes the text of a run-time error to standard output, after the last report.
        fs, kind, text = side.reports[-1]
        side.reports[-1] = (fs, kind, text.split("\n")[0])
    return side


def by_time(reports):
    groups = collections.OrderedDict()
    for report in reports:
        groups.setdefault(report[0], []).append(report)
    return groups


def without_full_stop(reports):
    return [(t, k, "Assertion violation" if x == "Assertion violation." else x) for t, k, x in reports]


def classify(ours, theirs, our_status, their_status, stops):
    """The class of one design whose GHDL run ended, and a short detail. `stops`: the design calls stop
    or finish, or reports at severity failure."""
    if ours.delta_limit:
        return "known-delta-limit", ""
    if ours.diagnostics and not theirs.diagnostics:
        a, b = without_full_stop(ours.reports), without_full_stop(theirs.reports)
        if b[: len(a)] == a or sorted(b[: len(a)]) == sorted(a):
            return "ghdl-misses-run-error", ""
    if ours.output != theirs.output and not (ours.diagnostics and theirs.diagnostics):
        return "differ-output", f"{len(ours.output)} lines expected, {len(theirs.output)} from GHDL"
    a, b = ours.reports, theirs.reports
    known = []
    if a != b and without_full_stop(a) == without_full_stop(b):
        known.append("known-assertion-full-stop")
    a, b = without_full_stop(a), without_full_stop(b)
    if a != b:
        ga, gb = by_time(a), by_time(b)
        if list(ga) == list(gb) and all(sorted(ga[t]) == sorted(gb[t]) for t in ga):
            known.append("known-order-in-delta")
        elif stops and a and b and len(b) > len(a) and ga.keys() <= gb.keys() and list(gb)[: len(ga)] == list(ga) and \
                all(sorted(ga[t]) == sorted(gb[t]) for t in list(ga)[:-1]) and \
                collections.Counter(ga[list(ga)[-1]]) <= collections.Counter(gb[list(ga)[-1]]) and \
                len(gb) - len(ga) <= 1:
            known.append("known-stop-ends-delta")
        elif ours.diagnostics and theirs.diagnostics and b[: len(a)] == a:
            known.append("known-run-time-error")
        elif ours.diagnostics and theirs.diagnostics and len(a) > len(b) and a[: len(b)] == b:
            known.append("known-run-time-error")
        else:
            return "differ-reports", first_difference(a, b)
    if our_status != their_status:
        if ours.diagnostics and theirs.diagnostics:
            known.append("known-run-time-error")
        elif "known-stop-ends-delta" not in known:
            return "differ-status", f"expected {our_status}, GHDL {their_status}"
    if not known:
        return ("known-run-time-error" if ours.diagnostics and theirs.diagnostics else "equal"), ""
    return known[-1], ""


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return f"report {i}: expected {x!r}, GHDL {y!r}"
    return f"{len(a)} reports expected, {len(b)} from GHDL"


def ghdl_analyze_args(step):
    args, words, i = [], step.split(), 0
    while i < len(words):
        if words[i] == "--work":
            args.append("--work=" + words[i + 1])
            i += 1
        elif words[i] == "--relaxed":
            args.append("-frelaxed")
        elif words[i] == "--std":
            i += 1
        else:
            args.append(words[i])
        i += 1
    return args


def run(cmd, cwd):
    try:
        done = subprocess.run(["timeout", "20"] + cmd, cwd=cwd, capture_output=True, text=True, encoding="latin-1")
        return done.returncode, done.stdout, done.stderr
    except OSError as error:
        return 127, "", str(error)


def one(corpus, name, scratch, reuse):
    base = corpus / name
    generics = []
    options_file = base.with_suffix(".options")
    if options_file.exists():
        options = json.loads("{" + options_file.read_text().strip().lstrip(",") + "}")
        if set(options) - {"generics"}:
            return name, "excluded-options", ",".join(sorted(options))
        generics = ["-g" + g for g in options.get("generics", [])]
    work = pathlib.Path(tempfile.mkdtemp(dir=scratch))
    try:
        shutil.copy(base.with_suffix(".vhd"), work / "tb.vhd")
        for part in corpus.glob(name + ".*.vhdl"):
            shutil.copy(part, work / part.name[len(name) + 1:])
        steps = [""]
        analyze_file = base.with_suffix(".analyze")
        if analyze_file.exists():
            steps = analyze_file.read_text().splitlines() or [""]
        source = base.with_suffix(".vhd").read_text(encoding="latin-1")
        # The packages of Synopsys are in GHDL's IEEE library only on request.
        flags = ["--std=08"] + (["-fsynopsys"] if SYNOPSYS.search(source) else [])
        for index, step in enumerate([] if reuse and (scratch / "ghdl" / (name + ".json")).exists() else steps):
            args = ghdl_analyze_args(step) + (["tb.vhd"] if index == len(steps) - 1 else [])
            status, out, err = run(["ghdl", "-a"] + flags + args, work)
            if status != 0:
                return name, "excluded-ghdl-analysis", first_line(err or out)
        saved = scratch / "ghdl" / (name + ".json")
        if reuse and saved.exists():
            status, out, err = json.loads(saved.read_text())
        else:
            relaxed = ["-frelaxed"] if "--relaxed" in steps[-1].split() else []
            status, out, err = run(["ghdl", "--elab-run"] + flags + relaxed + ["tb"] + generics, work)
            saved.write_text(json.dumps([status, out, err]))
        if status == 124:
            return name, "excluded-ghdl-timeout", ""
        if status not in (0, 1) and not re.search(r"std\.env|stop|finish", source):
            return name, "excluded-ghdl-crash", f"status {status}: {first_line(err)}"
        own = "\n".join(line for line in (out + err).splitlines() if not REPORT.match(line))
        if re.search(r"internal error|raised|bug|not implemented|unhandled|cannot handle|symbol \S+ is undefined", own, re.I):
            return name, "excluded-ghdl-crash", first_line(own)
        if "elaboration" in err and status != 0 and "bound check" not in err:
            return name, "excluded-ghdl-elaboration", first_line(err)
        expected_out = base.with_suffix(".out")
        # Ours writes the characters of reports past ASCII in UTF-8, GHDL as single bytes; text output
        # is bytes on both sides.
        ours = parse_expected(base.with_suffix(".err").read_text(encoding="utf-8", errors="replace"),
                              expected_out.read_text(encoding="latin-1")
                              if expected_out.exists() else "")
        theirs = parse_ghdl(out, err, not ours.output)
        our_status = int(base.with_suffix(".status").read_text())
        stops = re.search(r"\b(stop|finish)\b|severity\s+failure", source, re.I) is not None
        verdict, detail = classify(ours, theirs, our_status, status, stops)
        if verdict.startswith("differ"):
            (scratch / "diff").mkdir(exist_ok=True)
            (scratch / "diff" / (name + ".diff")).write_text(
                f"== expected (status {our_status})\n" + "\n".join(map(str, ours.reports + ours.output)) +
                f"\n== GHDL (status {status})\n" + "\n".join(map(str, theirs.reports + theirs.output)) +
                "\n== GHDL raw\n" + out + err)
        return name, verdict, detail
    finally:
        shutil.rmtree(work, ignore_errors=True)


def first_line(text):
    return next((line for line in text.splitlines() if line.strip()), "")[:200]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-j", type=int, default=4)
    parser.add_argument("-o", default="ghdl-corpus")
    parser.add_argument("--reuse", action="store_true")
    parser.add_argument("corpus")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    corpus = pathlib.Path(args.corpus).resolve()
    results = pathlib.Path(args.o).resolve()
    results.mkdir(parents=True, exist_ok=True)
    shutil.rmtree(results / "diff", ignore_errors=True)
    (results / "ghdl").mkdir(exist_ok=True)
    names = args.names or sorted(p.stem for p in corpus.glob("*.vhd"))
    counts = collections.Counter()
    with open(results / "results.tsv", "w") as table, \
            concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for name, verdict, detail in pool.map(lambda n: one(corpus, n, results, args.reuse), names):
            counts[verdict] += 1
            table.write(f"{name}\t{verdict}\t{detail}\n")
            table.flush()
    for verdict, count in sorted(counts.items()):
        print(f"{count:6d}  {verdict}")
    compared = sum(c for v, c in counts.items() if not v.startswith("excluded"))
    print(f"{compared:6d}  compared of {len(names)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
