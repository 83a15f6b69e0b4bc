#!/usr/bin/env python3
"""Bad input through the command lines: mutated sources, corrupt libraries, bad run options and arguments.

Usage:
  scripts/fuzz-inputs.py [--seed N] [--count M] [--jobs J] [--build DIR] [--keep DIR] [--kinds K,...]
                         [--timeout-scale F] [--memory-limit MIB] [--match RE] vhdl|archives|options|arguments
`vhdl` mutates the corpus designs and the analyzer's test sources (tokens and lines deleted, duplicated
and swapped, truncation, identifiers replaced one by one or everywhere so that declarations clash, keywords
flipped, random bytes and UTF-8 text inserted, deep parentheses, statements and blocks nested just under, at
and over the parser's limit, long identifiers and literals, huge numbers and the extremes of each scalar
type, attribute chains, recursive types, constants and functions declared) and runs each mutant through
`tavik analyze` (timeout 10) and, when it analyses, `tavik-runner run` (timeout 20, stopped after 1 ms).
`archives` analyses a design of two libraries, corrupts the library the top uses (bit flips, truncation,
zero length, bytes overwritten or swapped, its expanded body changed and compressed again with the `zstd`
command) and analyses the top again and runs it. `options` runs `tavik-runner run` with broken run-option
JSON and odd values of generics of each kind of type; `arguments` runs both programs with broken command
lines. `--memory-limit` limits each command's address space (not for a sanitizer build).
An input is flagged for a signal, exit status 101, 120 or above 128, the text of an internal error or a failed
assertion or a sanitizer report, a timeout, or a nonzero status with nothing written. Flagged inputs are kept in DIR
(default /tmp/fuzz-inputs) with the outputs; the counts per mutation kind are printed at the end.
"""
import argparse
import collections
import concurrent.futures
import glob
import json
import os
import random
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import threading

from vhdl_tokens import INTERNAL, KEYWORDS, tokenize

# Tokens after which an expression starts.
BEFORE_EXPRESSION = {":=", "<=", "(", ",", "+", "-", "*", "/", "=", "/=", "<", ">", "=>", "&", "and", "or", "return",
                     "if", "elsif", "when", "until", "for", "report", "assert"}
FLIPS = {"to": "downto", "downto": "to", "in": "out", "out": "in", "is": "begin", "begin": "is", "end": "begin",
         "signal": "variable", "variable": "signal", "function": "procedure", "procedure": "function",
         "entity": "architecture", "process": "block", "if": "case", "then": "loop", "loop": "then",
         "when": "else", "else": "when", "<=": ":=", ":=": "<=", "=>": "<=", "(": ")", ")": "(", ";": ","}
HUGE = ["integer'high + 1", "integer'low - 1", "2147483648", "-2147483649", "9223372036854775808",
        "16#" + "F" * 200 + "#", "2#" + "1" * 200 + "#", "1e999", "1.0e999", "1.0e-999", "2#1.1#e999999",
        "99999999999999999999 hr", "9223372036854775807 fs", "9223372036854775807 hr", "1e30 ns", "0.5 fs",
        "integer'high * integer'high", "2 ** 62", "2 ** 999999", "real'high * 2.0", "time'high + 1 fs",
        "99999999999999999999x\"F\"", "4096x\"0\"", "16#_F#", "1__0", "1_", "1.e5", "12#ABC#", "36#Z#"]
JUNK = ["\x00", "\x7f", "\xc3\xa9", "\u00e9", "\u20ac", "\U0001f600", "\ufeff", "\u200b", "\r", "\r\n\r", "\t",
        "\\", "`", "$", "\"", "'", "#", "%", "[", "]", "{", "}", "\x0c", "\x1b[31m"]
VHDL_KINDS = ["token-delete", "token-duplicate", "token-swap", "line-delete", "line-duplicate", "line-swap",
              "truncate", "ident", "keyword-flip", "bytes", "utf8", "deep-parens", "long-ident", "long-literal",
              "huge-number", "ident-clash", "deep-nesting", "attribute-chain", "recursive", "literal-extreme"]
# The parser's limit on nested statements and declarations; nesting is tried just under, at and over it.
PARSER_NESTING = 64
EXTREMES = ["integer'high", "integer'low", "natural'high", "-integer'high - 1", "real'high", "real'low",
            "-real'high", "real'low / 2.0", "time'high", "time'low", "-time'high", "2#1111111111111111111111111111111#",
            "16#8000_0000#", "8#17777777777#", "1.7976931348623157e308", "2.2250738585072014e-308", "5.0e-324",
            "9_223_372_036_854_775_807", "0.000_000_000_000_000_001", "1.0e-4000", "1E10", "10E-1", "0E0", "0.0e0"]
ATTRIBUTES = ["'high", "'low", "'left", "'right", "'length", "'range", "'reverse_range", "'ascending", "'base",
              "'image(0)", "'value(\"0\")", "'pos(0)", "'val(0)", "'succ(0)", "'pred(0)", "'leftof(0)",
              "'rightof(0)", "'event", "'active", "'last_value", "'last_event", "'delayed", "'stable", "'quiet",
              "'transaction", "'driving", "'driving_value", "'simple_name", "'path_name", "'instance_name",
              "'element", "'subtype", "'high(1)", "'range(2)"]
# Declarations that refer to themselves, legal or not: recursion without a base case, access types through
# incomplete types, a record holding itself, a constant defined by itself, mutually recursive functions.
RECURSIVE = [
    "function rf(n : integer) return integer is begin return rf(n + 1); end;\n"
    "constant rc : integer := rf(0);\n",
    "function rf(n : integer) return integer is begin if n <= 0 then return 0; end if; return 1 + rf(n - 1); end;\n"
    "constant rc : integer := rf(1000000);\n",
    "type rnode;\ntype rptr is access rnode;\ntype rnode is record next_n : rptr; v : integer; end record;\n",
    "type rrec is record self : rrec; end record;\n",
    "type rarr is array (natural range <>) of rarr;\n",
    "constant rk : integer := rk + 1;\n",
    "function ra(n : natural) return natural;\nfunction rb(n : natural) return natural is begin return ra(n); end;\n"
    "function ra(n : natural) return natural is begin return rb(n); end;\nconstant rc : natural := ra(3);\n",
    "function rs(n : natural) return string is begin if n = 0 then return \"\"; end if; "
    "return rs(n - 1) & rs(n - 1); end;\nconstant rc : string := rs(40);\n",
    "function rv(n : natural) return bit_vector is begin return rv(n + 1) & '0'; end;\n"
    "constant rc : bit_vector := rv(0);\n",
    "subtype rsub is rsub range 0 to 1;\n",
    "type rt is range 0 to rt'high;\n",
    "function rd(n : integer) return integer is variable v : integer_vector(0 to n) := (others => 0); begin "
    "return rd(n * 2 + 1); end;\nconstant rc : integer := rd(1);\n",
]


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def mutate_vhdl(text, kind, rng):
    """`text` changed by one mutation of `kind`, with a short description; None when it finds no place."""
    toks = tokenize(text)
    if len(toks) < 4:
        return None
    lines = text.splitlines(keepends=True)
    idents = sorted({t[2] for t in toks if re.fullmatch(r"[A-Za-z]\w*", t[2]) and t[2].lower() not in KEYWORDS})

    def replace(i, new):
        s, e, old = toks[i]
        return text[:s] + new + text[e:], f"line {line_of(text, s)}: `{old[:40]}` -> `{new[:40]}`"

    def pick(pred):
        places = [i for i, t in enumerate(toks) if pred(t[2])]
        return rng.choice(places) if places else None

    if kind == "token-delete":
        return replace(rng.randrange(len(toks)), "")
    if kind == "token-duplicate":
        i = rng.randrange(len(toks))
        return replace(i, toks[i][2] + " " + toks[i][2])
    if kind == "token-swap":
        i = rng.randrange(len(toks) - 1)
        (s1, e1, a), (s2, e2, b) = toks[i], toks[i + 1]
        return text[:s1] + b + text[e1:s2] + a + text[e2:], f"line {line_of(text, s1)}: `{a}` <-> `{b}`"
    if kind.startswith("line-"):
        if len(lines) < 2:
            return None
        i = rng.randrange(len(lines) - 1)
        if kind == "line-delete":
            changed = lines[:i] + lines[i + 1:]
        elif kind == "line-duplicate":
            changed = lines[:i + 1] + lines[i:]
        else:
            changed = lines[:i] + [lines[i + 1], lines[i]] + lines[i + 2:]
        return "".join(changed), f"line {i + 1}"
    if kind == "truncate":
        n = rng.randrange(1, len(text))
        return text[:n], f"at character {n} of {len(text)}"
    if kind == "ident":
        i = pick(lambda w: w in idents)
        return None if i is None or len(idents) < 2 else replace(i, rng.choice(idents))
    if kind == "keyword-flip":
        i = pick(lambda w: w.lower() in FLIPS)
        return None if i is None else replace(i, FLIPS[toks[i][2].lower()])
    if kind in ("bytes", "utf8"):
        at = rng.randrange(len(text))
        if kind == "bytes":
            junk = "".join(chr(rng.randrange(256)) for _ in range(rng.randrange(1, 8)))
        else:
            junk = rng.choice(JUNK)
        return text[:at] + junk + text[at:], f"at character {at}: {junk!r}"
    if kind == "deep-parens":
        places = [i for i in range(1, len(toks))
                  if toks[i - 1][2].lower() in BEFORE_EXPRESSION and (toks[i][2][0].isdigit() or toks[i][2] in idents)]
        if not places:
            return None
        i = rng.choice(places)
        depth = rng.choice([100, 1000, 10000])
        return replace(i, "(" * depth + toks[i][2] + ")" * depth)
    if kind == "long-ident":
        # Every use of the name, so that the design may still analyse; the top keeps its name.
        names = [n for n in idents if n.lower() != "tb"]
        if not names:
            return None
        old = rng.choice(names)
        new = old + "x" * rng.choice([1000, 100000])
        return re.sub(r"\b%s\b" % re.escape(old), new, text, flags=re.I), f"`{old}` -> `{new[:40]}...`"
    if kind == "long-literal":
        i = pick(lambda w: w[0].isdigit() or w[0] == "\"")
        if i is None:
            return None
        old = toks[i][2]
        n = rng.choice([1000, 100000])
        return replace(i, "\"" + "a" * n + "\"" if old[0] == "\"" else "1" * n)
    if kind == "huge-number":
        i = pick(lambda w: w[0].isdigit())
        return None if i is None else replace(i, rng.choice(HUGE))
    if kind == "literal-extreme":
        i = pick(lambda w: w[0].isdigit())
        return None if i is None else replace(i, rng.choice(EXTREMES))
    if kind == "ident-clash":
        # Every use of one name becomes another of the file: declarations clash, overloads merge.
        if len(idents) < 2:
            return None
        old, new = rng.sample(idents, 2)
        return re.sub(r"\b%s\b" % re.escape(old), new, text, flags=re.I), f"`{old}` -> `{new}` everywhere"
    if kind == "deep-nesting":
        # A statement wrapped in nested statements, or a block wrapped in nested blocks.
        # The statement's own depth in its design adds a few levels to the count.
        depth = rng.choice([PARSER_NESTING - 16, PARSER_NESTING - 6, PARSER_NESTING - 4, PARSER_NESTING - 2,
                            PARSER_NESTING, PARSER_NESTING + 1, 200, 5000])
        form = rng.choice(["if", "loop", "case", "block", "generate", "process-if"])
        if form in ("block", "generate"):
            places = [i for i in range(1, len(toks)) if toks[i][2].lower() == "process" and toks[i - 1][2] != "end"]
            if not places:
                return None
            i = rng.choice(places)
            j = next((k for k in range(i + 1, len(toks) - 2) if toks[k][2].lower() == "end"
                      and toks[k + 1][2].lower() == "process"), None)
            if j is None:
                return None
            j = next((k for k in range(j, len(toks)) if toks[k][2] == ";"), None)
            if j is None:
                return None
            head = "".join(f"n{d} : block begin\n" if form == "block" else f"n{d} : if true generate\n"
                           for d in range(depth))
            tail = ("end block;\n" if form == "block" else "end generate;\n") * depth
            s, e = toks[i][0], toks[j][1]
            # A labelled process keeps its label inside the innermost block.
            return (text[:s] + head + text[s:e] + "\n" + tail + text[e:],
                    f"line {line_of(text, s)}: {depth} nested {form}s")
        places = [i for i in range(1, len(toks)) if toks[i][2].lower() in ("report", "wait", "assert", "null")
                  and toks[i - 1][2] in (";", "begin", "then", "else", "loop")]
        if not places:
            return None
        i = rng.choice(places)
        j = next((k for k in range(i, len(toks)) if toks[k][2] == ";"), None)
        if j is None:
            return None
        heads = {"if": ("if true then ", "end if; "), "process-if": ("if now >= 0 fs then ", "end if; "),
                 "loop": ("for i in 0 to 0 loop ", "end loop; "), "case": ("case 0 is when others => ", "end case; ")}
        head, tail = heads[form]
        s, e = toks[i][0], toks[j][1]
        return text[:s] + head * depth + text[s:e] + " " + tail * depth + text[e:], \
            f"line {line_of(text, s)}: {depth} nested {form}s"
    if kind == "attribute-chain":
        i = pick(lambda w: w in idents)
        if i is None:
            return None
        chain = "".join(rng.choice(ATTRIBUTES) for _ in range(rng.choice([1, 2, 3, 5, 50])))
        return replace(i, toks[i][2] + chain)
    if kind == "recursive":
        # Into a declarative part: after the `is` of an architecture, process or subprogram.
        places = [i for i in range(2, len(toks)) if toks[i][2].lower() == "is" and (
            toks[i - 2][2].lower() == "of" or toks[i - 1][2].lower() == "process" or toks[i - 1][2] == ")")]
        places = [i for i in places if i + 1 < len(toks) and toks[i + 1][2].lower() not in ("new", "range", "array")]
        if not places:
            return None
        i = rng.choice(places)
        decl = rng.choice(RECURSIVE)
        e = toks[i][1]
        return text[:e] + "\n" + decl + text[e:], f"line {line_of(text, e)}: {decl.splitlines()[0][:60]}"
    raise AssertionError(f"unknown mutation kind {kind}")


# Timeouts are multiplied by this (--timeout-scale): a sanitizer build runs several times slower.
TIMEOUT_SCALE = 1
# A limit on each command's address space in bytes (--memory-limit), or None: a sanitizer build reserves
# terabytes of shadow memory and runs under none.
MEMORY_LIMIT = None


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY_LIMIT, MEMORY_LIMIT))


def run(cmd, cwd, env, timeout, data=None):
    timeout *= TIMEOUT_SCALE
    try:
        p = subprocess.run(cmd, cwd=cwd, env=env, capture_output=True, timeout=timeout, input=data,
                           preexec_fn=limit_memory if MEMORY_LIMIT else None)
        return p.returncode, p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def bad(rc, out, err, may_stop=False):
    """What is wrong with a command's outcome, or None; `may_stop`: the design may end with a status of its own."""
    if rc == "timeout":
        return "timeout"
    if rc < 0:
        return f"signal {-rc}"
    if rc == 101 or 128 < rc <= 128 + 64:
        return f"status {rc}"
    # The runner's own failures (an internal error of elaboration among them) end it with 120.
    if rc == 120:
        return "status 120"
    if INTERNAL.search(err) or INTERNAL.search(out):
        return "internal error text"
    if rc != 0 and not may_stop and not err.strip() and not out.strip():
        return "nonzero status without a message"
    return None


RUN_OPTIONS = '{"format":2,"top":"tb","websocket":"disable","finish-after":"1 ms","jit":"off"%s}'


class Fuzzer:
    def __init__(self, args, env):
        self.args, self.env = args, env
        # The inputs of each kind that analysed and ran.
        self.ran, self.lock = collections.Counter(), threading.Lock()

    def workdir(self, index):
        work = tempfile.mkdtemp(prefix=f"fz{index}-", dir=self.args.scratch)
        e = dict(self.env, TAVIK_SIMULATOR_DIR=os.path.join(work, "sims"))
        os.makedirs(e["TAVIK_SIMULATOR_DIR"], mode=0o700)
        return work, e

    def keep(self, index, what, problem, files, results):
        dest = os.path.join(self.args.keep, str(index))
        shutil.rmtree(dest, ignore_errors=True)
        os.makedirs(dest)
        for name, data in files.items():
            with open(os.path.join(dest, name), "wb") as f:
                f.write(data)
        with open(os.path.join(dest, "what.txt"), "w") as f:
            f.write(f"{what}\n{problem}\n")
        for k, (rc, out, err) in results.items():
            with open(os.path.join(dest, k + ".txt"), "w") as f:
                f.write(f"status {rc}\n--- stdout\n{out[:100000]}--- stderr\n{err[:100000]}")
        return dest

    def analyze_and_run(self, kind, work, e, options, results, extra_analyze=()):
        results["analyze"] = run([self.args.tavik, "analyze", *extra_analyze, "tb.vhd"], work, e, 10)
        problem = bad(*results["analyze"])
        if not problem and results["analyze"][0] == 0:
            results["run"] = run([self.args.runner, "run", RUN_OPTIONS % options], work, e, 20)
            with self.lock:
                self.ran[kind] += 1
            with open(os.path.join(work, "tb.vhd"), "rb") as f:
                may_stop = re.search(rb"\b(stop|finish)\b", f.read(), re.I) is not None
            problem = bad(*results["run"], may_stop)
        return problem

    def vhdl(self, index, rng, kind):
        for _ in range(20):
            source = rng.choice(self.args.sources)
            with open(source, encoding="latin-1") as f:
                original = f.read()
            got = mutate_vhdl(original, kind, rng)
            if got:
                break
        else:
            return None
        text, what = got
        name = os.path.basename(source).rsplit(".", 1)[0]
        work, e = self.workdir(index)
        try:
            data = text.encode("utf-8" if kind == "utf8" else "latin-1", errors="replace")
            with open(os.path.join(work, "tb.vhd"), "wb") as f:
                f.write(data)
            base = source.rsplit(".", 1)[0]
            options = open(base + ".options").read().strip() if os.path.exists(base + ".options") else ""
            analyze = open(base + ".analyze").read().split() if os.path.exists(base + ".analyze") else []
            results = {}
            problem = self.analyze_and_run(kind, work, e, options, results, analyze)
            # A dropped `wait` or a changed loop bound may make a legal design that runs forever in one instant.
            if problem == "timeout" and "run" in results:
                problem = None
            if not problem:
                return None
            what = f"{kind}: {name}: {what}"
            return what, problem, self.keep(index, what, problem, {"tb.vhd": data}, results)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    LIB = b"package p is\n  constant c : integer := 5;\n  function f(x : integer) return integer;\nend;\n" \
          b"package body p is\n  function f(x : integer) return integer is begin return x + c; end;\nend;\n" \
          b"entity e is generic (n : natural := 2); port (o : out integer); end;\n" \
          b"architecture a of e is begin o <= n; end;\n"
    TOP = b"library lib;\nuse lib.p.all;\nentity tb is end;\narchitecture a of tb is\n  signal s : integer;\n" \
          b"begin\n  u : entity lib.e port map (o => s);\n  process begin wait for 1 ns; report integer'image(f(s));" \
          b" wait; end process;\nend;\n"

    def archives(self, index, rng, kind):
        work, e = self.workdir(index)
        try:
            with open(os.path.join(work, "lib.vhd"), "wb") as f:
                f.write(self.LIB)
            with open(os.path.join(work, "tb.vhd"), "wb") as f:
                f.write(self.TOP)
            rc = run([self.args.tavik, "analyze", "--work", "lib", "lib.vhd"], work, e, 10)
            assert rc[0] == 0, f"the library analyses: {rc}"
            rc = run([self.args.tavik, "analyze", "tb.vhd"], work, e, 10)
            assert rc[0] == 0, f"the top analyses: {rc}"
            files = sorted(p for p in glob.glob(os.path.join(work, "**"), recursive=True)
                           if os.path.isfile(p) and not p.endswith(".vhd") and "/sims" not in p)
            assert files, "analysis writes a library file"
            target = rng.choice(files)
            data = bytearray(open(target, "rb").read())
            if kind == "bit-flip":
                for _ in range(rng.choice([1, 1, 2, 8])):
                    at = rng.randrange(len(data))
                    data[at] ^= 1 << rng.randrange(8)
                what = "bits flipped"
            elif kind == "truncate":
                n = rng.randrange(len(data))
                data = data[:n]
                what = f"truncated to {n} bytes"
            elif kind == "reorder":
                # Two chunks of the file swapped: every byte kept, in the wrong place.
                a, b = sorted(rng.sample(range(len(data) + 1), 2))
                n = rng.randint(1, max(1, min(b - a, len(data) - b, 64)))
                data = data[:a] + data[b:b + n] + data[a + n:b] + data[a:a + n] + data[b + n:]
                what = f"{n} bytes at {a} and {b} swapped"
            elif kind == "zero-length":
                data = bytearray()
                what = "zero length"
            elif kind == "header":
                at = rng.randrange(min(len(data), 32))
                data[at] = rng.randrange(256)
                what = f"byte {at} set"
            elif kind == "body":
                # The expanded body changed and compressed again with its checksum, so that the change
                # passes the frame checks and reaches the record decoders.
                if not target.endswith(".clib") or data[:8] != b"CORVLIB\0":
                    return None
                body = bytearray(subprocess.run(["zstd", "-d", "-c", "-q"], input=bytes(data[12:]),
                                                capture_output=True, check=True).stdout)
                at = rng.randrange(len(body))
                edit = rng.randrange(4)
                if edit == 0:
                    body[at] ^= 1 << rng.randrange(8)
                elif edit == 1:
                    body[at:at + 4] = rng.choice([b"\xff\xff\xff\xff", b"\xff\xff\xff\x7f", b"\x00\x00\x00\x80"])
                elif edit == 2:
                    del body[at:at + rng.randint(1, 8)]
                else:
                    body[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
                packed = subprocess.run(["zstd", "--check", "-c", "-q"], input=bytes(body), capture_output=True,
                                        check=True).stdout
                data = data[:12] + packed
                what = f"body edit {edit} at {at}"
            else:
                at = rng.randrange(len(data))
                n = rng.randrange(1, 9)
                data[at:at + n] = bytes(rng.choice([0, 0xFF, 0x7F, 0x80]) for _ in range(n))
                what = f"{n} bytes at {at} overwritten"
            with open(target, "wb") as f:
                f.write(data)
            # Both orders: the runner reading the corrupt library of an analysed top, and analysis reading it.
            results = {"run-before": run([self.args.runner, "run", RUN_OPTIONS % ""], work, e, 20)}
            problem = bad(*results["run-before"])
            problem = problem or self.analyze_and_run(kind, work, e, "", results)
            if not problem:
                return None
            what = f"{kind}: {os.path.relpath(target, work)}: {what}"
            return what, problem, self.keep(index, what, problem, {os.path.basename(target): bytes(data)}, results)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def bad_options(self, rng, kind):
        good = {"format": 2, "top": "tb", "websocket": "disable", "finish-after": "1 ms", "jit": "off"}
        if kind == "wrong-type":
            key = rng.choice(list(good) + ["generics", "opt-level", "jit-threshold", "verify-each", "seed"])
            good[key] = rng.choice([None, True, 1.5, -1, [], {}, [1], "", "x", 2 ** 64])
            return json.dumps(good)
        if kind == "unknown-key":
            good[rng.choice(["", "tpo", "opt.nothing", "jit.x", "\u00e9", "a" * 10000])] = 1
            return json.dumps(good)
        if kind == "huge-number":
            key = rng.choice(["format", "jit-threshold", "finish-after", "seed", "opt-level"])
            good[key] = rng.choice([10 ** 400, -10 ** 30, 1e308, 2 ** 63, 2 ** 64 - 1, -2 ** 63,
                                    "9999999999999999999999 ns", "-1 ns", "1e999 ns", "1 xs"])
            return json.dumps(good)
        if kind == "deep-nesting":
            # An argument holds at most 128 KiB.
            depth = rng.choice([100, 10000, 60000])
            return json.dumps(good)[:-1] + ',"x":' + "[" * depth + "]" * depth + "}"
        if kind == "invalid-utf8":
            text = json.dumps(good)
            at = rng.randrange(len(text))
            return text[:at] + rng.choice(["\udcff", "\udcc3", "\udced\udca0\udc80"]) + text[at:]
        if kind == "truncated":
            text = json.dumps(good)
            return text[:rng.randrange(len(text))]
        if kind == "generics":
            good["generics"] = rng.choice([["N"], ["=5"], ["N="], ["N=" + "9" * 100], ["a.b.c=1"], ["N=5", "N=6"],
                                           ["N=\"x"], ["N=1e999"], ["\u00e9=1"], ["N=" + "(" * 10000]])
            return json.dumps(good)
        if kind == "generic-values":
            good["generics"] = [f"{rng.choice(self.GENERIC_NAMES)}={rng.choice(self.GENERIC_VALUES)}"
                                for _ in range(rng.choice([1, 1, 2, 3]))]
            return json.dumps(good)
        text = json.dumps(good)
        at = rng.randrange(len(text))
        return text[:at] + rng.choice([",", "}", "{", "\"", "\\", "\\u12", "\\ud800", "NaN", "1e"]) + text[at:]

    # Generics of each kind of type, each reported, so that an odd value given on the command line reaches a
    # use of it; `len` bounds an array.
    GENERICS_TB = (b"entity tb is generic (n : integer := 1; p : positive := 1; r : real := 0.5; t : time := 1 ns;"
                   b" s : string := \"ab\"; b : bit_vector := \"01\"; f : boolean := false; c : character := 'c';"
                   b" l : severity_level := note; len : natural := 4); end;\n"
                   b"architecture a of tb is\n  signal v : bit_vector(1 to len);\nbegin\n"
                   b"process begin report integer'image(n) & integer'image(p) & real'image(r) & time'image(t) & s"
                   b" & to_string(b) & boolean'image(f) & c & severity_level'image(l) & integer'image(v'length);"
                   b" wait for t; report \"done\"; wait; end process;\nend;\n")
    GENERIC_NAMES = ["n", "p", "r", "t", "s", "b", "f", "c", "l", "len", "N", "LEN", "x", "tb.n"]
    GENERIC_VALUES = ["", " ", "5", " 5", "5 ", "+5", "-0", "0", "-1", "1_000", "16#FF#", "2#1#e31", "0x10", "2147483647",
                      "2147483648", "-2147483648", "-2147483649", "9" * 40, "1.5", "1e3", "1.0e308", "1.0e309", "-1.0e-320",
                      "nan", "inf", "1 ns", "1ns", "0 fs", "-1 ns", "9223372036854775807 fs", "9223372036854775808 fs",
                      "99999999 hr", "1.5 ns", "1 xs", "'a'", "a", "\"q\"", "\"", "true", "TRUE", "tru", "failure",
                      "\u00e9", "x\"F\"", "(1,2)", "others", "0" * 5000, "\x00", "1;2", "n=1", "2**31"]

    def options(self, index, rng, kind):
        work, e = self.workdir(index)
        try:
            with open(os.path.join(work, "tb.vhd"), "wb") as f:
                f.write(self.GENERICS_TB)
            assert run([self.args.tavik, "analyze", "tb.vhd"], work, e, 10)[0] == 0, "the design analyses"
            text = self.bad_options(rng, kind)
            arg = text.encode("utf-8", errors="surrogateescape")
            results = {"run": run([self.args.runner, "run", arg], work, e, 20)}
            problem = bad(*results["run"])
            if not problem:
                return None
            what = f"{kind}: {text[:200]!r}"
            return what, problem, self.keep(index, what, problem, {"options.json": arg}, results)
        finally:
            shutil.rmtree(work, ignore_errors=True)

    def arguments(self, index, rng, kind):
        work, e = self.workdir(index)
        try:
            with open(os.path.join(work, "tb.vhd"), "wb") as f:
                f.write(b"entity tb is end;\narchitecture a of tb is begin end;\n")
            words = ["--std", "93", "08", "--work", "", "a b", "../x", "/", "--workdir", "/nonexistent/x", "-L",
                     "--relaxed", "-f", "-fnothing", "--message-format", "xml", "json", "--analysis-order", "x",
                     "tb.vhd", "missing.vhd", ".", "/dev/null", "--", "-", "--help", "-h", "\u00e9", "--work=",
                     "-Lx", "a" * 5000, "\udcff"]
            if kind == "analyze":
                cmd = [self.args.tavik, "analyze"] + [rng.choice(words) for _ in range(rng.randrange(1, 6))]
            elif kind == "tavik":
                cmd = [self.args.tavik] + [rng.choice(words + ["run", "analyze", "x", "--version", "-V"])
                                           for _ in range(rng.randrange(0, 4))]
            else:
                cmd = [self.args.runner] + [rng.choice(["run", "{}", "{", "--help", "-V", "x", "", "run"] + words)
                                            for _ in range(rng.randrange(0, 4))]
            cmd = [c.encode("utf-8", errors="surrogateescape") if isinstance(c, str) else c for c in cmd]
            results = {"command": run(cmd, work, e, 10)}
            problem = bad(*results["command"])
            if not problem:
                return None
            what = f"{kind}: {[c.decode(errors='replace') for c in cmd[1:]]!r}"
            return what, problem, self.keep(index, what, problem, {}, results)
        finally:
            shutil.rmtree(work, ignore_errors=True)


MODES = {
    "vhdl": ("vhdl", VHDL_KINDS),
    "archives": ("archives", ["bit-flip", "truncate", "zero-length", "header", "overwrite", "body", "reorder"]),
    "options": ("options", ["wrong-type", "unknown-key", "huge-number", "deep-nesting", "invalid-utf8", "truncated",
                            "generics", "generic-values", "junk"]),
    "arguments": ("arguments", ["analyze", "tavik", "runner"]),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=sorted(MODES))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=8)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", default=os.path.join(root, "build", "release"))
    parser.add_argument("--keep", default="/tmp/fuzz-inputs")
    parser.add_argument("--kinds", default="", help="comma-separated mutation kinds (default: all of the mode)")
    parser.add_argument("--timeout-scale", type=float, default=1, help="factor on every timeout (sanitizer builds)")
    parser.add_argument("--match", default="", help="only sources whose name matches this expression")
    parser.add_argument("--memory-limit", type=int, default=0, help="MiB of address space of each command")
    args = parser.parse_args()
    global TIMEOUT_SCALE, MEMORY_LIMIT
    TIMEOUT_SCALE = args.timeout_scale
    MEMORY_LIMIT = args.memory_limit << 20 if args.memory_limit else None
    method, kinds = MODES[args.mode]
    if args.kinds:
        kinds = args.kinds.split(",")
    designs = tavik_designs = glob.glob(os.path.join(root, "tavik-runner/elaboration/tests/designs/*.vhd"))
    # Designs of several libraries need their other parts; the mutants take the designs of one file.
    designs = [d for d in tavik_designs if not glob.glob(glob.escape(d[:-4]) + ".*.vhdl")]
    designs += glob.glob(os.path.join(root, "corvane/vhdl/analyzer/testdata/designs/*.vhd"))
    args.sources = sorted(d for d in designs if re.search(args.match, os.path.basename(d)))
    # The commands run in their own directories.
    args.build = os.path.abspath(args.build)
    args.tavik = os.path.join(args.build, "tavik", "tavik")
    args.runner = os.path.join(args.build, "tavik-runner", "tavik-runner")
    args.scratch = tempfile.mkdtemp(prefix="fuzz-inputs-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("TAVIK_") and k != "NO_COLOR"}
    env.update(XDG_CACHE_HOME=os.path.join(args.scratch, "cache"), HOME=os.path.join(args.scratch, "home"),
               TAVIK_HOME=os.path.join(args.scratch, "store"))
    # A sanitizer build: leaks are not faults here; halt on the first report.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0:halt_on_error=1")
    os.makedirs(env["HOME"])
    fuzzer = Fuzzer(args, env)
    try:
        # The first analysis builds the cache of the built-in libraries, before the runs share it.
        warm = os.path.join(args.scratch, "warm")
        os.makedirs(warm)
        with open(os.path.join(warm, "tb.vhd"), "w") as f:
            f.write("entity tb is end;\narchitecture a of tb is begin end;\n")
        run([args.tavik, "analyze", "tb.vhd"], warm, env, 300)

        def one(index):
            rng = random.Random(args.seed * 1000003 + index)
            kind = kinds[index % len(kinds)]
            return index, kind, getattr(fuzzer, method)(index, rng, kind)

        tried, flagged = collections.Counter(), collections.Counter()
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for index, kind, got in pool.map(one, range(args.count)):
                tried[kind] += 1
                if got:
                    flagged[kind] += 1
                    what, problem, dest = got
                    print(f"input {index}: {problem}: {what} (kept in {dest})", flush=True)
        for kind in kinds:
            print(f"{kind}: {tried[kind]} tried, {fuzzer.ran[kind]} analysed and ran, {flagged[kind]} flagged")
        sys.exit(1 if sum(flagged.values()) else 0)
    finally:
        shutil.rmtree(args.scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
