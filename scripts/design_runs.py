"""The run shared by the corpus sweeps (mutate-designs.py, rewrite-designs.py): each changed design through
`tavik analyze` and `tavik-runner run` of one build, with a cache of the built-in libraries of its own."""
import concurrent.futures
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(cmd, cwd, env):
    """Status, standard output and standard error of a command, or a status "timeout" after 20 s."""
    try:
        # No limit on the address space: the runner reserves much more than it uses.
        p = subprocess.run(cmd, cwd=cwd, env=env, capture_output=True, text=True, errors="replace", timeout=20)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "timeout", "", ""


def sweep(args, check, noun):
    """Runs check(index, args, env, designs) for indexes 0 .. args.count-1 on args.jobs threads over the corpus
    designs whose name matches args.match, prints each flagged one and exits with 1 if any was flagged."""
    designs = sorted(d for d in glob.glob(os.path.join(ROOT, "tavik-runner/elaboration/tests/designs/*.vhd"))
                     if re.search(args.match, os.path.basename(d)))
    args.tavik = os.path.join(args.build, "tavik", "tavik")
    args.runner = os.path.join(args.build, "tavik-runner", "tavik-runner")
    args.scratch = tempfile.mkdtemp(prefix=noun + "-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("TAVIK_") and k != "NO_COLOR"}
    env.update(XDG_CACHE_HOME=os.path.join(args.scratch, "cache"), HOME=os.path.join(args.scratch, "home"),
               TAVIK_HOME=os.path.join(args.scratch, "store"))
    os.makedirs(env["HOME"])
    try:
        # The first analysis builds the cache of the built-in libraries, before the runs share it.
        warm = os.path.join(args.scratch, "warm")
        os.makedirs(warm)
        with open(os.path.join(warm, "tb.vhd"), "w") as f:
            f.write("entity tb is end;\narchitecture a of tb is begin end;\n")
        run([args.tavik, "analyze", "tb.vhd"], warm, env)
        flagged = 0
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for index, problem, dest in pool.map(lambda i: check(i, args, env, designs), range(args.count)):
                if problem:
                    flagged += 1
                    print(f"{noun} {index}: {problem} (kept in {dest})", flush=True)
        print(f"{args.count} {noun}s, {flagged} flagged")
        sys.exit(1 if flagged else 0)
    finally:
        shutil.rmtree(args.scratch, ignore_errors=True)
