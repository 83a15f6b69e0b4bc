#!/usr/bin/env python3
"""Rewrites of the corpus designs that keep their meaning, checked to keep their result.

Usage:
  scripts/rewrite-designs.py [--seed N] [--count M] [--jobs J] [--build DIR] [--keep DIR] [--match RE]
                             [--kind K]
Each rewrite takes one design of tavik-runner/elaboration/tests/designs (picked by the seed) and applies one
change that the language says changes nothing: every identifier and keyword in another letter case,
comments and blank lines between tokens, redundant parentheses around an initial value or the value of a
variable assignment, `else null;` and `when others => null;` added to `if` and `case` statements, a
process wrapped in a block or an `if true generate`, a signal read in a process through an alias of it,
positional port and generic maps made named and named ones positional, and `rising_edge(clk)` made
`clk'event and clk = '1'` where clk is a std_logic that starts at '0' and is only ever driven '0', '1' or
its inverse. The original and the rewrite run through `tavik analyze` and `tavik-runner run` (`jit` off);
their status, standard output and standard error must agree, with line:column locations and the labels
of the added blocks left out. Disagreements are kept in DIR (default /tmp/rewrite-designs).
"""
import argparse
import glob
import os
import random
import re
import shutil
import tempfile

import design_runs
from vhdl_tokens import INTERNAL, KEYWORDS

# Every token, comments included, so that the case rewrite can leave comments alone. The text is read as
# Latin-1: a UTF-8 byte order mark and each UTF-8 character are one token.
TOKEN = re.compile(
    r"^\xef\xbb\xbf|--[^\n]*|/\*.*?\*/|\"(?:[^\"\n]|\"\")*\"|(?:\d+)?(?:[uUsS]?[bBoOxX]|[dD])\"[^\"\n]*\"|\\(?:[^\\\n]|\\\\)*\\|"
    r"(?<![A-Za-z0-9_])'(?:[\xc0-\xff][\x80-\xbf]+|.)'(?!')|\d[\d_]*([#:])[0-9a-fA-F_.]+\1(?:[eE][-+]?\d+)?|"
    r"\d[\d_]*(?:\.[\d_]+)?(?:[eE][-+]?\d+)?|[A-Za-z][A-Za-z0-9_]*|<<|>>|<=|>=|/=|:=|=>|\*\*|\?\?|\?/=|\?=|\?<=|"
    r"\?>=|\?<|\?>|<>|[\xc0-\xff][\x80-\xbf]+|[^\s]", re.S)

KINDS = ["case", "comments", "parens", "else-null", "others-null", "block", "generate", "alias", "named",
         "positional", "edge", "package"]


def tokenize(text):
    return [(m.start(), m.end(), m.group()) for m in TOKEN.finditer(text)]


def code(toks):
    return [t for t in toks if not t[2].startswith("--") and not t[2].startswith("/*")]


def low(t):
    return t[2].lower()


def splice(text, edits):
    """`text` with each (start, end, new) of `edits` applied; the edits do not overlap."""
    out, last = [], 0
    for s, e, new in sorted(edits, key=lambda x: (x[0], x[1])):
        out.append(text[last:s])
        out.append(new)
        last = e
    out.append(text[last:])
    return "".join(out)


def is_word(w):
    return re.fullmatch(r"[A-Za-z]\w*", w) is not None


def rewrite_case(text, toks, rng):
    style = rng.choice(["upper", "swap", "random"])
    edits = []
    for s, e, w in toks:
        if not is_word(w):
            continue
        if style == "upper":
            new = w.upper()
        elif style == "swap":
            new = w.swapcase()
        else:
            new = "".join(c.upper() if rng.random() < 0.5 else c.lower() for c in w)
        edits.append((s, e, new))
    return splice(text, edits), f"case ({style})"


def rewrite_comments(text, toks, rng):
    c = code(toks)
    places = rng.sample(range(len(c) - 1), min(len(c) - 1, 30))
    edits = [(c[i][1], c[i][1], rng.choice([" -- rw\n", "\n\n", " /* rw */ ", "\n  -- rw\n\n"])) for i in places]
    return splice(text, edits), "comments"


def statement_end(c, i):
    """Index of the `;` ending the statement that goes on at token i, at parenthesis depth 0."""
    depth = 0
    for k in range(i, len(c)):
        w = c[k][2]
        if w == "(":
            depth += 1
        elif w == ")":
            depth -= 1
        elif w == ";" and depth == 0:
            return k
    return None


def rewrite_parens(text, toks, rng):
    c = code(toks)
    places, outer = [], 0
    for i, t in enumerate(c):
        outer += (t[2] == "(") - (t[2] == ")")
        # Defaults in an interface list are left alone: a subprogram body must repeat them token by token.
        if t[2] != ":=" or outer != 0 or i + 1 >= len(c) or c[i + 1][2] == "(":
            continue
        depth, j = 0, None
        for k in range(i + 1, len(c)):
            w = c[k][2]
            depth += (w == "(") - (w == ")")
            if depth < 0 or (depth == 0 and w == ";"):
                j = k
                break
        if j is None or j == i + 1 or c[j][2] == ")":
            continue
        top, depth = [], 0
        for x in c[i + 1:j]:
            depth += (x[2] == "(") - (x[2] == ")")
            if depth == 0:
                top.append(low(x))
        if any(w in (",", "when", "open", "is") for w in top):
            continue
        places.append((c[i + 1][0], c[j - 1][1]))
    if not places:
        return None
    chosen = rng.sample(places, min(len(places), 5))
    edits = []
    for s, e in chosen:
        edits += [(s, s, "("), (e, e, ")")]
    return splice(text, edits), f"parens around {len(chosen)} values"


def rewrite_else_null(text, toks, rng):
    c = code(toks)
    stack, edits = [], []
    for i, t in enumerate(c):
        w, prev = low(t), (low(c[i - 1]) if i else "")
        if w == "if" and prev != "end":
            k = next((k for k in range(i + 1, len(c)) if low(c[k]) in ("then", "generate")), None)
            stack.append([k is not None and low(c[k]) == "then", False])
        elif w == "else" and stack and prev in (";", "then", "generate", "begin"):
            stack[-1][1] = True
        elif w == "if" and prev == "end":
            if stack:
                sequential, has_else = stack.pop()
                if sequential and not has_else:
                    edits.append((c[i - 1][0], c[i - 1][0], "else null; "))
    if not edits:
        return None
    chosen = rng.sample(edits, max(1, len(edits) // 2))
    return splice(text, chosen), f"else null; in {len(chosen)} if statements"


def rewrite_others_null(text, toks, rng):
    c = code(toks)
    stack, edits = [], []
    for i, t in enumerate(c):
        w, prev = low(t), (low(c[i - 1]) if i else "")
        if w == "case" and prev != "end":
            k = next((k for k in range(i + 1, len(c)) if low(c[k]) in ("is", "generate")), None)
            stack.append([k is not None and low(c[k]) == "is", False])
        elif w == "others" and prev == "when" and stack:
            stack[-1][1] = True
        elif w == "case" and prev == "end" and stack:
            sequential, has_others = stack.pop()
            if sequential and not has_others:
                edits.append((c[i - 1][0], c[i - 1][0], "when others => null; "))
    if not edits:
        return None
    return splice(text, edits), f"when others => null; in {len(edits)} case statements"


def processes(c):
    """(first, last) token indices of each process statement of an architecture, label included."""
    found = []
    unit = None
    for i, t in enumerate(c):
        w, prev = low(t), (low(c[i - 1]) if i else "")
        if w == "architecture" and prev != "end":
            unit = "architecture"
        elif w == "entity" and prev not in ("end", ":") and i + 2 < len(c) and low(c[i + 2]) == "is":
            unit = "entity"
        if w != "process" or prev == "end" or unit != "architecture" or \
                (prev == "postponed" and low(c[i - 2]) == "end"):
            continue
        first = i - 1 if prev == "postponed" else i
        label = None
        if first >= 2 and c[first - 1][2] == ":" and (is_word(c[first - 2][2]) or c[first - 2][2][0] == "\\"):
            label = low(c[first - 2])
            first -= 2
        last = next((k for k in range(i + 1, len(c)) if low(c[k]) == "process" and low(c[k - 1]) in
                     ("end", "postponed")), None)
        if last is None:
            continue
        last = statement_end(c, last)
        if last is not None:
            found.append((first, last, label, i))
    return found


def rewrite_wrap(kind):
    def rewrite(text, toks, rng):
        c = code(toks)
        words = [low(t) for t in c]
        # A relative external name starts at the region around the process: a block would move it.
        # A label named outside its process (an attribute of it, say) is not visible from outside the block.
        # A design that prints or compares its path names sees the added region.
        # An attribute specification of `others` or `all` labels reaches only the labels of its own region.
        if {"path_name", "instance_name"} & set(words) or \
                any(words[k] == "of" and words[k + 1] in ("others", "all") and words[k + 2:k + 4] == [":", "label"]
                    for k in range(len(words) - 3)):
            return None
        ps = [p for p in processes(c) if (p[2] is None or p[2] not in words[:p[0]] + words[p[1] + 1:]) and
              "<<" not in words[p[0]:p[1]]]
        if not ps:
            return None
        chosen = rng.sample(ps, min(len(ps), 3))
        edits = []
        for n, (first, last, _, _) in enumerate(chosen):
            head = f"rwb{n}: block begin " if kind == "block" else f"rwb{n}: if true generate "
            tail = " end block;" if kind == "block" else " end generate;"
            edits += [(c[first][0], c[first][0], head), (c[last][1], c[last][1], tail)]
        return splice(text, edits), f"{len(chosen)} processes in {kind}s"
    return rewrite


def signal_names(c):
    names = {}
    for i, t in enumerate(c):
        if low(t) != "signal" or (i and low(c[i - 1]) in ("(", ";")):
            continue
        k = i + 1
        while k < len(c) and is_word(c[k][2]) and low(c[k]) not in KEYWORDS:
            names.setdefault(low(c[k]), 0)
            names[low(c[k])] += 1
            if k + 1 < len(c) and c[k + 1][2] == ",":
                k += 2
            else:
                break
    return {n for n, count in names.items() if count == 1}


def rewrite_alias(text, toks, rng):
    c = code(toks)
    signals = signal_names(c)
    words = [low(t) for t in c]
    options = []
    for first, last, _, at in processes(c):
        begin = next((k for k in range(at, last) if words[k] == "begin"), None)
        if begin is None or any(w in ("function", "procedure", "impure", "pure") for w in words[at:begin]):
            continue
        body = range(begin + 1, last)
        # A loop parameter is declared in the body; a name in an external name is a path, not the signal.
        declared = set(words[at:begin]) | {words[k + 1] for k in body if words[k] == "for"}
        if "<<" in words[begin:last]:
            continue
        for s in signals:
            if s in declared or s not in words[begin:last]:
                continue
            uses = [k for k in body if words[k] == s and words[k - 1] not in (".", "'") and
                    (k + 1 >= len(c) or words[k + 1] not in ("'", "=>"))]
            if uses:
                options.append((begin, s, uses))
    if not options:
        return None
    begin, s, uses = rng.choice(options)
    edits = [(c[begin][0], c[begin][0], f"alias rwa_{s} is {c[uses[0]][2]}; ")]
    edits += [(c[k][0], c[k][1], f"rwa_{s}") for k in uses]
    return splice(text, edits), f"{s} through an alias in a process ({len(uses)} uses)"


def interface_names(c, start):
    """Names of the interface list opening at token `start` (a `(`), or None when it is not plain."""
    names, depth, k, at_start = [], 0, start + 1, True
    while k < len(c):
        w = low(c[k])
        if w == "(":
            depth += 1
        elif w == ")":
            if depth == 0:
                return names, k
            depth -= 1
        elif depth == 0 and w == ";":
            at_start = True
            k += 1
            continue
        elif depth == 0 and at_start:
            if w in ("type", "function", "procedure", "package", "impure", "pure"):
                return None
            if w in ("signal", "constant", "variable"):
                k += 1
                continue
            if is_word(c[k][2]):
                names.append(w)
                if k + 1 < len(c) and c[k + 1][2] == ",":
                    k += 2
                    continue
                at_start = False
        k += 1
    return None


def interfaces(c):
    """Generic and port names of each entity and component declared once in the file."""
    found, seen = {}, {}
    for i, t in enumerate(c):
        w = low(t)
        if w not in ("entity", "component") or (i and low(c[i - 1]) in ("end", ":")):
            continue
        if i + 2 >= len(c) or not is_word(c[i + 1][2]):
            continue
        name = low(c[i + 1])
        seen[name] = seen.get(name, 0) + 1
        k = i + 2 if low(c[i + 2]) != "is" else i + 3
        lists = {}
        while k + 1 < len(c) and low(c[k]) in ("generic", "port") and c[k + 1][2] == "(":
            got = interface_names(c, k + 1)
            if got is None:
                lists = None
                break
            lists[low(c[k])], close = got
            k = close + 2
        if lists is not None:
            found[name] = lists
    return {n: v for n, v in found.items() if seen[n] == 1}


def associations(c, start):
    """(formal or None, first, last) of each element of the association list opening at `start`."""
    elems, depth, first, formal = [], 0, start + 1, None
    for k in range(start + 1, len(c)):
        w = c[k][2]
        if w == "(":
            depth += 1
        elif w == ")" and depth > 0:
            depth -= 1
        elif depth == 0 and w in (",", ")"):
            elems.append((formal, first, k - 1))
            if w == ")":
                return elems, k
            first, formal = k + 1, None
        elif depth == 0 and w == "=>":
            formal = (first, k - 1)
    return None


def rewrite_maps(kind):
    def rewrite(text, toks, rng):
        c = code(toks)
        decls = interfaces(c)
        options = []
        for i, t in enumerate(c):
            if low(t) != "map" or i < 1 or low(c[i - 1]) not in ("generic", "port") or c[i + 1][2] != "(":
                continue
            # The unit instantiated: `entity lib.name`, `component name` or `name`, after the `label :`.
            k = i - 2
            while k > 0 and c[k][2] != ":":
                k -= 1
            if k <= 0:
                continue
            unit = [low(x) for x in c[k + 1:i - 1]]
            if low(c[i - 1]) == "port" and "generic" in unit:
                unit = unit[:unit.index("generic")]
            if unit and unit[0] in ("entity", "component"):
                unit = unit[1:]
            if "(" in unit:
                unit = unit[:unit.index("(")]
            name = unit[-1] if unit else None
            if name not in decls or low(c[i - 1]) not in decls[name]:
                continue
            formals = decls[name][low(c[i - 1])]
            got = associations(c, i + 1)
            if got is None:
                continue
            elems, _ = got
            if kind == "named" and all(f is None for f, _, _ in elems) and len(elems) <= len(formals):
                options.append([(c[a][0], c[a][0], f"{formals[n]} => ") for n, (_, a, _) in enumerate(elems)])
            if kind == "positional" and all(f is not None and f[0] == f[1] for f, _, _ in elems):
                named = {low(c[f[0]]): (a, b) for f, a, b in elems}
                if sorted(named) != sorted(formals[:len(named)]) or len(named) != len(elems):
                    continue
                body = ", ".join(text[c[named[f][0]][0]:c[named[f][1]][1]] for f in formals[:len(named)])
                options.append([(c[i + 2][0], c[elems[-1][2]][1], body)])
        if not options:
            return None
        chosen = rng.sample(options, min(len(options), 3))
        return splice(text, [e for edits in chosen for e in edits]), f"{len(chosen)} maps made {kind}"
    return rewrite


def rewrite_edge(text, toks, rng):
    c = code(toks)
    words = [low(t) for t in c]
    clocks = set()
    for i, w in enumerate(words):
        if w == "signal" and i + 5 < len(c) and words[i + 2] == ":" and words[i + 3] in ("std_logic",
                                                                                        "std_ulogic") \
                and words[i + 4] == ":=" and words[i + 5] == "'0'" and words[i + 6] == ";":
            clocks.add(words[i + 1])
    fine = set()
    for s in clocks:
        if words.count(s) != len([k for k in range(len(c)) if words[k] == s and words[k - 1] != "."]):
            continue
        ok = True
        for k, w in enumerate(words):
            if w != s:
                continue
            if k + 1 < len(c) and words[k + 1] == "=>" or words[k - 1] == "=>":
                ok = False
            if k + 1 < len(c) and words[k + 1] == "<=":
                end = statement_end(c, k)
                rhs = set(words[k + 2:end]) if end else {"?"}
                if not rhs <= {"not", s, "'0'", "'1'", "after", "ns", "ps", "fs", "us", ",", "(", ")"} | {
                        x for x in rhs if x[0].isdigit()}:
                    ok = False
        if ok:
            fine.add(s)
    edits = []
    for k in range(len(c) - 3):
        if words[k] == "rising_edge" and c[k + 1][2] == "(" and words[k + 2] in fine and c[k + 3][2] == ")":
            s = c[k + 2][2]
            edits.append((c[k][0], c[k + 3][1], f"({s}'event and {s} = '1')"))
        if words[k] in fine and words[k + 1:k + 7] == ["'", "event", "and", words[k], "=", "'1'"] and \
                (k == 0 or words[k - 1] not in ("not", ".")):
            edits.append((c[k][0], c[k + 6][1], f"rising_edge({c[k][2]})"))
    if not edits:
        return None
    return splice(text, edits), f"{len(edits)} clock edges spelt the other way"


# Names of std.standard and std.textio: a local declaration hides one, a declaration made visible by a use
# clause clashes with it.
STANDARD = {"boolean", "bit", "character", "severity_level", "integer", "real", "time", "delay_length", "now",
            "natural", "positive", "string", "boolean_vector", "bit_vector", "integer_vector", "real_vector",
            "time_vector", "file_open_kind", "file_open_status", "line", "text", "side", "width", "input",
            "output", "read", "write", "writeline", "readline", "to_string", "minimum", "maximum", "nul", "soh",
            "stx", "etx", "eot", "enq", "ack", "bel", "bs", "ht", "lf", "vt", "ff", "cr", "so", "si", "dle",
            "dc1", "dc2", "dc3", "dc4", "nak", "syn", "etb", "can", "em", "sub", "esc", "fsp", "gsp", "rsp",
            "usp", "del", "note", "warning", "error", "failure", "read_mode", "write_mode", "append_mode",
            "left", "right", "fs", "ps", "ns", "us", "ms", "sec", "min", "hr"}
UNITS = ("entity", "package", "architecture", "configuration", "context")


def context_clauses(text, c):
    """The text of every run of library and use clauses that stands before a design unit."""
    runs, k = [], 0
    while k < len(c):
        start = k
        while k < len(c) and low(c[k]) in ("library", "use") and (k == 0 or c[k - 1][2] == ";"):
            end = statement_end(c, k)
            if end is None:
                return runs
            k = end + 1
        if k > start and k < len(c) and low(c[k]) in UNITS:
            runs.append(text[c[start][0]:c[k - 1][1]])
        k = max(k, start + 1)
    return runs


def rewrite_package(text, toks, rng):
    """The leading type, subtype and constant declarations of the architecture of tb moved to a package."""
    c = code(toks)
    words = [low(t) for t in c]
    at = next((i for i in range(len(c) - 4) if words[i] == "architecture" and (i == 0 or words[i - 1] != "end")
               and words[i + 2:i + 5] == ["of", "tb", "is"]), None)
    # An attribute specification must lie in the region of what it names.
    if at is None or "attribute" in words:
        return None
    entity = [i for i in range(len(c) - 2) if words[i] == "entity" and words[i + 1] == "tb" and
              words[i + 2] == "is"]
    if len(entity) != 1:
        return None
    # Names of the generics and ports of tb, which the moved declarations must not use.
    first_end = next(k for k in range(entity[0], len(c)) if words[k] == "end")
    interface = {w for w in words[entity[0] + 3:first_end] if is_word(w) and w not in KEYWORDS}
    k, last = at + 5, None
    while k < len(c) and words[k] in ("type", "subtype", "constant"):
        end = k
        depth = 0
        # A record or a physical type ends at `end record;` or `end units;`.
        while end < len(c):
            w = words[end]
            if w in ("record", "units") and words[end - 1] != "end":
                depth += 1
            elif w in ("record", "units"):
                depth -= 1
            elif w == ";" and depth == 0:
                break
            end += 1
        if end >= len(c) or words[k] == "type" and "protected" in words[k:end] or \
                words[k] == "constant" and ":=" not in words[k:end] or interface & set(words[k:end]) or \
                words[k + 1] in STANDARD or words[k + 1] in (words[at + 1], "tb") or \
                "units" in words[k:end] and STANDARD & set(words[k:end]) or \
                "'" in words[k:end] and {"path_name", "instance_name"} & set(words[k:end]):
            break
        last, k = end, end + 1
    if last is None:
        return None
    # An incomplete type declaration stays with its full one.
    for k in range(at + 5, last):
        if words[k] == "type" and words[k + 2] == ";" and \
                not any(words[j:j + 3] == ["type", words[k + 1], "is"] for j in range(k, last)):
            return None
    moved = text[c[at + 5][0]:c[last][1]]
    head = "\n".join(context_clauses(text, c[:at]))
    # The package goes before the context clause of the architecture, which must stay with it.
    first = at
    while first > 0 and words[first - 1] == ";":
        start = first - 1
        while start > 0 and words[start - 1] != ";":
            start -= 1
        if words[start] not in ("library", "use"):
            break
        first = start
    package = f"{head}\npackage rw_decls is\n{moved}\nend package;\n"
    edits = [(c[first][0], c[first][0], package), (c[at][0], c[at][0], "use work.rw_decls.all;\n"),
             (c[at + 5][0], c[last][1], "")]
    return splice(text, edits), "leading declarations of the architecture moved to a package"


REWRITES = {"package": rewrite_package, "case": rewrite_case, "comments": rewrite_comments, "parens": rewrite_parens,
            "else-null": rewrite_else_null, "others-null": rewrite_others_null, "block": rewrite_wrap("block"),
            "generate": rewrite_wrap("generate"), "alias": rewrite_alias, "named": rewrite_maps("named"),
            "positional": rewrite_maps("positional"), "edge": rewrite_edge}

STAMP = re.compile(r"^\d{4}-\d\d-\d\dT[\d:.]+Z ", re.M)
LOCATION = re.compile(r"(\.vhdl?):\d+(?::\d+)?")
BLOCKS = re.compile(r"(?i)[:.]rwb\d+(\(\w*\))?|rwa_")


def normal(result, kind):
    rc, out, err = result
    err = BLOCKS.sub("", LOCATION.sub(r"\1", STAMP.sub("", err)))
    out = BLOCKS.sub("", out)
    # Lines that quote the source show where a location lies; the rewrite moves them.
    err = "\n".join(line for line in err.splitlines() if not re.match(r"\s*(\d+ )?\s*\|", line))
    if kind == "case":
        err = err.lower()
    if kind in ("block", "generate"):
        # Processes that resume in the same cycle run in an order the language leaves open, which a move
        # into another region may change: the reports of one time compare as a set.
        lines = err.splitlines()
        at = [re.search(r":@([^:]*):", line) for line in lines]
        groups, order = {}, []
        for line, m in zip(lines, at):
            key = m.group(1) if m else line
            if key not in groups:
                groups[key] = []
                order.append(key)
            groups[key].append(line)
        err = "\n".join("\n".join(sorted(groups[key])) for key in order)
    return rc, out, err



def simulate(text, source, args, env, work):
    """Status, output and error of analysing and running `text` in place of design `source`."""
    name = os.path.basename(source)[:-4]
    corpus = os.path.dirname(source)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    with open(os.path.join(work, "tb.vhd"), "w", encoding="latin-1") as f:
        f.write(text)
    e = dict(env, TAVIK_SIMULATOR_DIR=os.path.join(work, "sims"))
    os.makedirs(e["TAVIK_SIMULATOR_DIR"], mode=0o700)
    for part in glob.glob(os.path.join(corpus, glob.escape(name) + ".*.vhdl")):
        shutil.copy(part, os.path.join(work, os.path.basename(part)[len(name) + 1:]))
    steps = [""]
    extra = os.path.join(corpus, name + ".analyze")
    if os.path.exists(extra):
        steps = open(extra).read().splitlines() or [""]
    for step in steps[:-1]:
        design_runs.run([args.tavik, "analyze"] + step.split(), work, e)
    got = design_runs.run([args.tavik, "analyze"] + steps[-1].split() + ["tb.vhd"], work, e)
    if got[0] != 0:
        return ("analysis",) + got
    options = ""
    extra = os.path.join(corpus, name + ".options")
    if os.path.exists(extra):
        options = open(extra).read().strip()
    opts = '{"format":2,"top":"tb","websocket":"disable"%s,"jit":"off"}' % options
    return design_runs.run([args.runner, "run", opts], work, e)


def check(index, args, env, designs):
    rng = random.Random(args.seed * 1000003 + index)
    for _ in range(20):
        source = rng.choice(designs)
        with open(source, encoding="latin-1") as f:
            original = f.read()
        kind = args.kind or rng.choice(KINDS)
        got = REWRITES[kind](original, tokenize(original), rng)
        if got and got[0] != original:
            break
    else:
        return index, None, None
    text, what = got
    name = os.path.basename(source)[:-4]
    work = tempfile.mkdtemp(prefix=f"rw{index}-", dir=args.scratch)
    try:
        before = simulate(original, source, args, env, os.path.join(work, "a"))
        after = simulate(text, source, args, env, os.path.join(work, "b"))
        problem = None
        if after[0] == "timeout" or before[0] == "timeout":
            problem = "timeout"
        elif INTERNAL.search(after[-1]):
            problem = "internal error text"
        elif after[0] == "analysis" and before[0] != "analysis":
            problem = "the rewrite fails analysis"
        elif normal(before[-3:], kind) != normal(after[-3:], kind):
            problem = "results differ"
        if not problem:
            return index, None, None
        dest = os.path.join(args.keep, str(index))
        shutil.rmtree(dest, ignore_errors=True)
        os.makedirs(dest)
        with open(os.path.join(dest, "tb.vhd"), "w", encoding="latin-1") as f:
            f.write(text)
        with open(os.path.join(dest, "what.txt"), "w") as f:
            f.write(f"{name}: {what}\n{problem}\n")
        for k, result in (("original", before), ("rewrite", after)):
            rc, out, err = result[-3:]
            with open(os.path.join(dest, k + ".txt"), "w") as f:
                f.write(f"status {result[0]} {rc}\n--- stdout\n{out}--- stderr\n{err}")
        return index, f"{problem}: {name}: {what}", dest
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--build", default=os.path.join(design_runs.ROOT, "build", "release"))
    parser.add_argument("--keep", default="/tmp/rewrite-designs")
    parser.add_argument("--match", default="", help="only designs whose name matches this expression")
    parser.add_argument("--kind", default="", choices=[""] + KINDS, help="only this rewrite")
    args = parser.parse_args()
    design_runs.sweep(args, check, "rewrite")


if __name__ == "__main__":
    main()
