#!/usr/bin/env python3
"""Token-level mutations of the corpus designs, run through the whole pipeline to find crashes and hangs.

Usage:
  scripts/mutate-designs.py [--seed N] [--count M] [--jobs J] [--build DIR] [--keep DIR] [--match RE]
Each mutant takes one design of tavik-runner/elaboration/tests/designs (picked by the seed) and changes one
token: deletes, duplicates or swaps it, turns an identifier into another one of the same file, changes a
literal, an operator, a port mode, a range direction, a type mark, or drops a `wait`. It runs `tavik
analyze` and, when that passes, `tavik-runner run` with `jit` off and eager (stopped after 1 ms of
simulated time, since a dropped `wait` may make a legal endless design), each under `timeout 20`. A mutant
is flagged for a signal, exit status 101, text of an internal error or failed assertion, a timeout, or a
run whose status or output differs between `jit` off and eager. Flagged mutants are kept in DIR (default
/tmp/mutate-designs) with the outputs.
"""
import argparse
import glob
import os
import random
import re
import shutil
import tempfile

import design_runs
from vhdl_tokens import INTERNAL, KEYWORDS, tokenize

OPERATORS = ["+", "-", "*", "/", "mod", "rem", "**", "&", "and", "or", "xor", "nand", "nor", "xnor", "=", "/=",
             "<", "<=", ">", ">=", "sll", "srl", "sla", "sra", "rol", "ror", "?=", "?/=", "?<"]
MODES = ["in", "out", "inout", "buffer", "linkage"]
TYPE_MARKS = ["integer", "natural", "positive", "real", "boolean", "bit", "bit_vector", "character", "string",
              "time", "std_logic", "std_ulogic", "std_logic_vector", "unsigned", "signed", "severity_level"]
LITERALS = ["0", "1", "-1", "2147483647", "-2147483648", "2147483648", "1.0e308", "0.0", "'0'", "'1'", "'X'",
            "\"\"", "\"01\"", "x\"F\"", "16#7FFFFFFF#", "1e9", "999999999999", "'a'", "\"abc\"", "1 ns",
            "0 fs", "2 ** 62", "(-2 ** 31)", "9223372036854775807", "2#1#E62", "1.0e-320", "4.9e-324"]


def mutate(text, rng):
    """One mutation of `text`, with a short description, or None when the kind picked finds no place."""
    toks = tokenize(text)
    if len(toks) < 4:
        return None
    idents = sorted({t[2] for t in toks if re.fullmatch(r"[A-Za-z]\w*", t[2]) and t[2].lower() not in KEYWORDS})
    kind = rng.choice(["delete", "duplicate", "swap", "ident", "literal", "operator", "mode", "direction",
                       "type", "wait", "to-downto"])

    def pick(pred):
        places = [i for i, t in enumerate(toks) if pred(t[2])]
        return rng.choice(places) if places else None

    def replace(i, new):
        s, e, old = toks[i]
        return text[:s] + new + text[e:], f"{kind}: line {text.count(chr(10), 0, s) + 1}: `{old}` -> `{new}`"

    if kind == "delete":
        i = rng.randrange(len(toks))
        return replace(i, "")
    if kind == "duplicate":
        i = rng.randrange(len(toks))
        return replace(i, toks[i][2] + " " + toks[i][2])
    if kind == "swap":
        i = rng.randrange(len(toks) - 1)
        (s1, e1, a), (s2, e2, b) = toks[i], toks[i + 1]
        return (text[:s1] + b + text[e1:s2] + a + text[e2:],
                f"swap: line {text.count(chr(10), 0, s1) + 1}: `{a}` <-> `{b}`")
    if kind == "ident":
        i = pick(lambda w: w in idents)
        return None if i is None or len(idents) < 2 else replace(i, rng.choice(idents))
    if kind == "literal":
        i = pick(lambda w: w[0].isdigit() or w[0] in "\"'" or re.match(r"[bBoOxX]\"", w) is not None)
        return None if i is None else replace(i, rng.choice(LITERALS))
    if kind == "operator":
        i = pick(lambda w: w.lower() in OPERATORS and w != "<=")
        return None if i is None else replace(i, rng.choice(OPERATORS))
    if kind == "mode":
        i = pick(lambda w: w.lower() in MODES)
        return None if i is None else replace(i, rng.choice(MODES))
    if kind == "direction" or kind == "to-downto":
        i = pick(lambda w: w.lower() in ("to", "downto"))
        return None if i is None else replace(i, "downto" if toks[i][2].lower() == "to" else "to")
    if kind == "type":
        i = pick(lambda w: w.lower() in TYPE_MARKS)
        return None if i is None else replace(i, rng.choice(TYPE_MARKS))
    if kind == "wait":
        places = [i for i, t in enumerate(toks) if t[2].lower() == "wait"]
        if not places:
            return None
        i = rng.choice(places)
        j = next((k for k in range(i, len(toks)) if toks[k][2] == ";"), None)
        if j is None:
            return None
        s, e = toks[i][0], toks[j][1]
        return text[:s] + text[e:], f"wait: line {text.count(chr(10), 0, s) + 1}: dropped `{text[s:e]}`"
    return None


STAMP = re.compile(r"^\d{4}-\d\d-\d\dT[\d:.]+Z ", re.M)


def same(result):
    """What must agree between two runs: the log lines' time stamps need not."""
    rc, out, err = result
    return rc, out, STAMP.sub("", err)


def kind_of(what):
    return what.split(":", 1)[0]



def bad(rc, err):
    if rc == "timeout":
        return "timeout"
    if rc < 0:
        return f"signal {-rc}"
    if rc == 101:
        return "status 101"
    if rc >= 128 + 1 and rc <= 128 + 64:
        return f"status {rc}"
    if INTERNAL.search(err):
        return "internal error text"
    return None


def check(index, args, env, designs):
    rng = random.Random(args.seed * 1000003 + index)
    for _ in range(20):
        source = rng.choice(designs)
        with open(source, errors="replace") as f:
            original = f.read()
        got = mutate(original, rng)
        if got:
            break
    else:
        return index, None, None
    text, what = got
    name = os.path.basename(source)[:-4]
    work = tempfile.mkdtemp(prefix=f"mu{index}-", dir=args.scratch)
    try:
        with open(os.path.join(work, "tb.vhd"), "w") as f:
            f.write(text)
        e = dict(env, TAVIK_SIMULATOR_DIR=os.path.join(work, "sims"))
        os.makedirs(e["TAVIK_SIMULATOR_DIR"], mode=0o700)
        corpus = os.path.dirname(source)
        for part in glob.glob(os.path.join(corpus, glob.escape(name) + ".*.vhdl")):
            shutil.copy(part, os.path.join(work, os.path.basename(part)[len(name) + 1:]))
        steps = [""]
        extra = os.path.join(corpus, name + ".analyze")
        if os.path.exists(extra):
            steps = open(extra).read().splitlines() or [""]
        # The steps before the last analyse other libraries, unmutated.
        for step in steps[:-1]:
            design_runs.run([args.tavik, "analyze"] + step.split(), work, e)
        results = {"analyze": design_runs.run([args.tavik, "analyze"] + steps[-1].split() + ["tb.vhd"], work, e)}
        problem = bad(*[results["analyze"][i] for i in (0, 2)])
        if not problem and results["analyze"][0] == 0:
            options = ""
            extra = os.path.join(os.path.dirname(source), name + ".options")
            if os.path.exists(extra):
                options = open(extra).read().strip()
            for jit in ("off", "eager"):
                opts = '{"format":2,"top":"tb","websocket":"disable","finish-after":"1 ms"%s,"jit":"%s"}' % (
                    options, jit)
                results[jit] = design_runs.run([args.runner, "run", opts], work, e)
                problem = problem or bad(results[jit][0], results[jit][2])
            if not problem and same(results["off"]) != same(results["eager"]):
                problem = "jit off and eager differ"
        if problem == "timeout" and kind_of(what) == "wait":
            # Without its `wait` a process may loop forever in one instant: legal, and no bound stops it.
            problem = None
        if not problem:
            return index, None, None
        dest = os.path.join(args.keep, str(index))
        shutil.rmtree(dest, ignore_errors=True)
        os.makedirs(dest)
        with open(os.path.join(dest, "tb.vhd"), "w") as f:
            f.write(text)
        with open(os.path.join(dest, "what.txt"), "w") as f:
            f.write(f"{name}: {what}\n{problem}\n")
        for k, (rc, out, err) in results.items():
            with open(os.path.join(dest, k + ".txt"), "w") as f:
                f.write(f"status {rc}\n--- stdout\n{out}--- stderr\n{err}")
        return index, f"{problem}: {name}: {what}", dest
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--build", default=os.path.join(design_runs.ROOT, "build", "release"))
    parser.add_argument("--keep", default="/tmp/mutate-designs")
    parser.add_argument("--match", default="", help="only designs whose name matches this expression")
    args = parser.parse_args()
    design_runs.sweep(args, check, "mutant")


if __name__ == "__main__":
    main()
