#!/usr/bin/env python3
"""Analyses every corpus design with two `tavik` binaries and compares what each analysis leaves.

For each design of the corpus (tavik-runner/elaboration/tests/designs), the `tavik analyze` calls of
designs_test.sh are made with each binary in a folder of its own; the exit statuses, the output and every
file the calls write (the .clib libraries) must be byte for byte the same. So must the libraries of the
built-in cache that each binary builds from source (the cache folder's version suffix and the
.clib.expanded files, written as bodies are expanded, are left out).

Usage: python3 scripts/compare-archives.py BASE_TAVIK NEW_TAVIK [JOBS]
Prints the designs and cache files that differ and exits 1 when there is one.
"""
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tavik-runner", "elaboration", "tests",
                      "designs")


def steps_of(name):
    """The argument lists of the design's `tavik analyze` calls, tb.vhd added to the last."""
    steps = [""]
    path = os.path.join(CORPUS, name + ".analyze")
    if os.path.exists(path):
        steps = [line for line in open(path).read().split("\n")]
        if steps and steps[-1] == "":
            steps.pop()
    calls = [step.split() for step in steps]
    calls[-1].append("tb.vhd")
    return calls


def digest_design(tavik, env, scratch, source):
    name = os.path.basename(source)[:-4]
    folder = os.path.join(scratch, "d", name)
    os.makedirs(folder)
    shutil.copy(source, os.path.join(folder, "tb.vhd"))
    inputs = {"tb.vhd"}
    prefix = os.path.join(CORPUS, name + ".")
    for part in glob.glob(glob.escape(prefix) + "*.vhdl"):
        target = part[len(prefix):]
        shutil.copy(part, os.path.join(folder, target))
        inputs.add(target)
    digest = hashlib.sha256()
    for args in steps_of(name):
        run = subprocess.run([tavik, "analyze", *args], cwd=folder, env=env, capture_output=True)
        digest.update(b"%d\0" % run.returncode + run.stdout + b"\0" + run.stderr + b"\0")
        if run.returncode != 0:
            break
    for root, _, files in sorted(os.walk(folder)):
        for file in sorted(files):
            relative = os.path.relpath(os.path.join(root, file), folder)
            if relative not in inputs:
                digest.update(relative.encode() + b"\0" + open(os.path.join(root, file), "rb").read())
    shutil.rmtree(folder)
    return name, digest.hexdigest()


def digests(tavik, scratch, jobs):
    """Digests of every design, then of every library of the built-in cache, by name."""
    env = dict(os.environ, XDG_CACHE_HOME=os.path.join(scratch, "cache"), HOME=os.path.join(scratch, "home"),
               TAVIK_HOME=os.path.join(scratch, "store"))
    os.makedirs(env["HOME"])
    sources = sorted(glob.glob(os.path.join(CORPUS, "*.vhd")))
    # The first design builds the cache alone, so that the others find it made.
    result = dict([digest_design(tavik, env, scratch, sources[0])])
    with ThreadPoolExecutor(jobs) as pool:
        result.update(pool.map(lambda source: digest_design(tavik, env, scratch, source), sources[1:]))
    for root, _, files in os.walk(env["XDG_CACHE_HOME"]):
        for file in files:
            if file.endswith(".lock") or file.endswith(".expanded"):
                continue
            path = os.path.join(root, file)
            key = re.sub(r"/v\d+-[0-9a-f]+/", "/", os.path.relpath(path, env["XDG_CACHE_HOME"]))
            result["cache:" + key] = hashlib.sha256(open(path, "rb").read()).hexdigest()
    return result


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    base, new = (os.path.realpath(path) for path in sys.argv[1:3])
    jobs = int(sys.argv[3]) if len(sys.argv) == 4 else 6
    with tempfile.TemporaryDirectory() as scratch:
        before = digests(base, os.path.join(scratch, "base"), jobs)
        after = digests(new, os.path.join(scratch, "new"), jobs)
    differing = sorted(key for key in before.keys() | after.keys() if before.get(key) != after.get(key))
    for key in differing:
        print("differs:", key)
    print(f"{len(before)} entries compared, {len(differing)} differ")
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
