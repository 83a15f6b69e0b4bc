#!/usr/bin/env python3
"""The runner's WebSocket server end to end, with a client of its own (python3-websockets): the secret from
the marker, refusals without it and from web pages, the hierarchy then exactly one status, run, pause and
stop commands, and the exit status.

Usage: websocket_test.py TAVIK_RUNNER TAVIK
"""
import asyncio
import os
import pathlib
import subprocess
import sys
import tempfile

import websockets

RUNNER, TAVIK = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])

DESIGN = """
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
  begin
    for i in 1 to 3 loop
      report "tick";
      wait for 10 ns;
    end loop;
    std.env.stop(3);
  end process;
end architecture sim;
"""

STARTED, PAUSED, RESUMED, STOPPED, HIERARCHY, EVENTS = range(6)
RUN_UNTIL_END = b"\x00\x00"
STOP = b"\x02"


def leb128(value):
    out = bytearray()
    while value >= 0x80:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def run_for(fs):
    return b"\x00\x02" + leb128(fs)


failures = []


def check(what, condition):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def marker(sims):
    for _ in range(2000):
        names = [p for p in sims.iterdir() if p.name.endswith(".server")] if sims.exists() else []
        if names:
            secret = names[0].read_text()
            if secret:
                return names[0], int(names[0].name.split("-")[0]), secret
        asyncio.run(asyncio.sleep(0.005))
    raise SystemExit("no marker appeared")


async def refused(port, headers):
    try:
        async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=5):
            return None
    except websockets.exceptions.InvalidStatusCode as error:
        return error.status_code


async def next_message(ws, skip_events=True):
    while True:
        message = await asyncio.wait_for(ws.recv(), 10)
        if isinstance(message, bytes) and (message[0] != EVENTS or not skip_events):
            return message[0]


async def session(port, secret, steps):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=5) as ws:
        check("the hierarchy comes first", await next_message(ws) == HIERARCHY)
        for send, expected in steps:
            if send is not None:
                await ws.send(send)
            if isinstance(expected, tuple):
                # Statuses may come before the awaited one, depending on when the client connected.
                while await next_message(ws) != expected[1]:
                    pass
            elif expected is not None:
                got = await next_message(ws)
                check(f"after {send!r}: expected {expected}, got {got}", got == expected)


def start(work, sims, options):
    env = dict(os.environ, TAVIK_SIMULATOR_DIR=str(sims), XDG_CACHE_HOME=str(work / "cache"),
               HOME=str(work / "home"), TAVIK_HOME=str(work / "store"))
    return subprocess.Popen([RUNNER, "run", options], cwd=work, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)


def main():
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(scratch)
        (work / "tb.vhd").write_text(DESIGN)
        env = dict(os.environ, XDG_CACHE_HOME=str(work / "cache"), HOME=str(work / "home"))
        subprocess.run([TAVIK, "analyze", "tb.vhd"], cwd=work, env=env, check=True)

        # A paused run waits for a client: the hierarchy, then exactly one status (paused); a Run resumes it;
        # the design's stop pauses it again while the client is there; the client's Stop ends it with 0.
        sims = work / "sims-paused"
        runner = start(work, sims, '{"format":2,"top":"tb","paused":true}')
        path, port, secret = marker(sims)
        check("the marker's secret is 64 hex digits", len(secret) == 64 and int(secret, 16) >= 0)
        check("the marker is private", (path.stat().st_mode & 0o777) == 0o600)
        check("no secret: 401", asyncio.run(refused(port, {})) == 401)
        check("a web page: 403", asyncio.run(refused(port, {"Authorization": f"Bearer {secret}",
                                                            "Origin": "http://localhost"})) == 403)
        asyncio.run(session(port, secret, [(None, PAUSED), (RUN_UNTIL_END, RESUMED), (None, PAUSED),
                                           (STOP, STOPPED)]))
        out, err = runner.communicate(timeout=30)
        check("a stopped paused run exits 0", runner.returncode == 0)
        check("the paused line", b"tavik-runner: the simulation is paused; waiting for a command from a client" in err)
        check("the reports reach standard error", err.count(b"(report note): tick") == 3)
        check("the marker is gone", not path.exists())

        # pause-after: the run pauses at 15 ns by itself; a client runs it 10 ns further, then to its end,
        # where the design's stop pauses it until the client stops it.
        sims = work / "sims-pause-after"
        runner = start(work, sims, '{"format":2,"top":"tb","pause-after":"15 ns"}')
        path, port, secret = marker(sims)
        asyncio.run(session(port, secret, [(None, ("until", PAUSED)), (run_for(10_000_000), RESUMED), (None, PAUSED),
                                           (RUN_UNTIL_END, RESUMED), (None, PAUSED), (STOP, STOPPED)]))
        runner.communicate(timeout=30)
        check("pause-after then Stop exits 0", runner.returncode == 0)

        # SIGTERM and SIGINT remove the marker, then end the process by the signal.
        for number in (15, 2):
            sims = work / f"sims-signal-{number}"
            runner = start(work, sims, '{"format":2,"top":"tb","paused":true}')
            path, port, secret = marker(sims)
            runner.send_signal(number)
            runner.communicate(timeout=30)
            check(f"signal {number} ends the runner by that signal", runner.returncode == -number)
            check(f"signal {number} removes the marker", not path.exists())

        # Without a client a plain run ends with the design's status.
        sims = work / "sims-plain"
        runner = start(work, sims, '{"format":2,"top":"tb"}')
        runner.communicate(timeout=30)
        check("a run without client ends with the stop status", runner.returncode == 3)
        check("no marker is left", not any(sims.glob("*.server")))

    print(f"websocket: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
