#!/usr/bin/env python3
"""The runner's WebSocket server end to end, with a client of its own (python3-websockets): the secret from
the marker, refusals without it and from web pages, the hierarchy then exactly one status, run, pause and
stop commands, the hierarchy's signals and the events of a subscribed one, and the exit status.

Usage: websocket_test.py TAVIK_RUNNER TAVIK
"""
import asyncio
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import time

import websockets

RUNNER, TAVIK = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])

# Seconds that one step (a start, a message, an exit) may take before the test gives up. A loaded machine
# running a sanitizer build is slow; only a hang comes near this bound.
PATIENCE = 300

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

COUNTER = """
library ieee;
use ieee.std_logic_1164.all;
entity counter_tb is
end entity counter_tb;
architecture sim of counter_tb is
  type state_t is (idle, busy);
  signal clk : bit := '0';
  signal count : integer range 0 to 255 := 0;
  signal level : std_logic := 'U';
  signal state : state_t := idle;
begin
  clk <= not clk after 5 ns;
  counter : process (clk)
  begin
    if clk = '1' then
      count <= count + 1;
    end if;
  end process;
  stopper : process
  begin
    wait for 42 ns;
    level <= '1';
    state <= busy;
    wait;
  end process;
end architecture sim;
"""

INSTANCES = """
entity leaf is
  port (a : in bit; y : out bit);
end entity leaf;
architecture rtl of leaf is
  signal inner : bit := '0';
begin
  inner <= a;
  y <= inner;
end architecture rtl;

entity nest_tb is
end entity nest_tb;
architecture sim of nest_tb is
  component leaf is
    port (a : in bit; y : out bit);
  end component leaf;
  signal x, z1, z2 : bit := '0';
begin
  u1 : entity work.leaf(rtl) port map (a => x, y => z1);
  u2 : leaf port map (a => x, y => z2);
end architecture sim;
"""

REGIONS = """
package shared_pkg is
  signal tick : bit := '0';
end package shared_pkg;

package levels_pkg is
  generic (INIT : bit);
  signal level : bit := INIT;
end package levels_pkg;

entity regions_tb is
end entity regions_tb;
architecture sim of regions_tb is
  type mode_t is (fast, slow);
  constant MODE : mode_t := slow;
  package local_levels is new work.levels_pkg generic map (INIT => '1');
begin
  lanes : for i in 0 to 1 generate
    even : if i = 0 generate
      signal e : bit;
    begin
    else generate
      b : block
        port (p : in bit);
        port map (p => '1');
        signal o : bit;
      begin
      end block b;
    end generate even;
  end generate lanes;
  speed : case MODE generate
    when fast =>
      signal f : bit;
    begin
    end;
    when slow =>
      signal s : bit;
    begin
    end;
  end generate speed;
  work.shared_pkg.tick <= '1' after 1 ns;
end architecture sim;
"""

CHARACTERS = """
entity chars_tb is
end entity chars_tb;
architecture sim of chars_tb is
  signal ch : character := 'a';
begin
  process
    variable n : natural := 0;
  begin
    wait for 10 ns;
    ch <= character'val(233);
    report "caf" & character'val(233);
    wait for 10 ns;
    n := n - 1;
    wait;
  end process;
end architecture sim;
"""

STALL = """
entity stall_tb is
end entity stall_tb;
architecture sim of stall_tb is
  signal c0, c1, c2, c3, c4, c5, c6, c7 : integer := 0;
begin
  process
  begin
    c0 <= c0 + 1;
    c1 <= c1 + 1;
    c2 <= c2 + 1;
    c3 <= c3 + 1;
    c4 <= c4 + 1;
    c5 <= c5 + 1;
    c6 <= c6 + 1;
    c7 <= c7 + 1;
    wait for 1 ns;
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


class Reader:
    """The runner protocol's encoding, read from the start of one message."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def byte(self):
        self.at += 1
        return self.data[self.at - 1]

    def uint(self):
        value, shift = 0, 0
        while True:
            b = self.byte()
            value |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return value

    def sint(self):
        n = self.uint()
        return (n >> 1) ^ -(n & 1)

    def text(self):
        n = self.uint()
        self.at += n
        return self.data[self.at - n:self.at].decode()

    def optional(self, read):
        return read() if self.byte() == 1 else None

    def many(self, read):
        return [read() for _ in range(self.uint())]

    def signal_type(self):
        kind = self.byte()
        if kind == 2:
            return ("integer", self.sint(), self.sint(), self.byte())
        if kind == 3:
            self.at += 16
            return ("real", self.byte())
        if kind == 4:
            return ("enumeration", self.many(self.text))
        if kind == 5:
            left, right, direction, count = self.sint(), self.sint(), self.byte(), self.uint()
            return ("array", left, right, direction, count, self.signal_type())
        if kind == 6:
            fields = self.many(lambda: (self.text(), self.signal_type(), self.uint()))
            return ("record", fields, self.uint())
        return (["bit", "logic", None, None, None, None, None, "unsupported"][kind],)

    def module(self):
        name = self.optional(self.text)
        kind = self.byte()
        entity = (self.text(), self.text()) if kind == 0 else None
        submodules = self.many(self.module)
        signals = self.many(lambda: (self.text(), self.uint(), self.signal_type()))
        return {"name": name, "kind": kind, "entity": entity, "submodules": submodules, "signals": signals}

    def time(self):
        return (self.uint(), self.uint())


def hierarchy(message):
    r = Reader(message)
    assert r.byte() == HIERARCHY
    simulation_id, name = r.uint(), r.optional(r.text)
    r.at += 8
    return simulation_id, name, r.many(r.module)


def events(message):
    r = Reader(message)
    assert r.byte() == EVENTS
    start, end = r.time(), r.time()
    signals = r.many(lambda: ((r.uint(), r.uint()), r.many(lambda: (r.time(), r.uint()))))
    return start, end, signals


def reports(message):
    r = Reader(message)
    r.at = 1
    r.time(), r.time()
    r.many(lambda: ((r.uint(), r.uint()), r.many(lambda: (r.time(), r.uint()))))
    return r.many(lambda: (r.time(), r.text(), r.uint(), r.text(), r.uint(), r.uint()))


def subscribe(*elements):
    return b"\x03" + leb128(len(elements)) + b"".join(leb128(s) + leb128(e) for s, e in elements)


def run_for(fs):
    return b"\x00\x02" + leb128(fs)


failures = []


def check(what, condition):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def marker(sims):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        names = [p for p in sims.iterdir() if p.name.endswith(".server")] if sims.exists() else []
        if names:
            secret = names[0].read_text()
            if secret:
                return names[0], int(names[0].name.split("-")[0]), secret
        asyncio.run(asyncio.sleep(0.005))
    raise SystemExit("no marker appeared")


async def refused(port, headers):
    try:
        async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE):
            return None
    except websockets.exceptions.InvalidStatusCode as error:
        return error.status_code


async def next_message(ws, skip_events=True):
    while True:
        message = await asyncio.wait_for(ws.recv(), PATIENCE)
        if isinstance(message, bytes) and (message[0] != EVENTS or not skip_events):
            return message[0]


async def session(port, secret, steps):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE) as ws:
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


async def subscribed_session(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE) as ws:
        first = await asyncio.wait_for(ws.recv(), PATIENCE)
        check("the hierarchy comes first", first[0] == HIERARCHY)
        _, name, roots = hierarchy(first)
        check("a run without name sends none", name is None)
        check("one root module", len(roots) == 1)
        root = roots[0]
        check("the root is the unnamed design entity", (root["name"], root["kind"], root["entity"]) ==
              (None, 0, ("counter_tb", "sim")))
        check(f"the signals with their ids and types: {root['signals']}", root["signals"] == [
            ("clk", 1, ("bit",)), ("count", 2, ("integer", 0, 255, 0)), ("level", 3, ("logic",)),
            ("state", 4, ("enumeration", ["idle", "busy"]))])
        check("then the status", await next_message(ws) == PAUSED)
        # Not exact: a second status later than this wait would go unseen, but none is ever seen falsely.
        try:
            extra = await asyncio.wait_for(ws.recv(), 0.3)
        except asyncio.TimeoutError:
            extra = None
        check("exactly one status", extra is None)

        # Subscribed: count changes every 10 ns from 5 ns on, state once at 42 ns.
        await ws.send(subscribe((2, 0), (4, 0), (2, 0), (9, 0), (2, 1)))
        await ws.send(run_for(60_000_000))
        seen = {}
        while True:
            message = await asyncio.wait_for(ws.recv(), PATIENCE)
            if message[0] == EVENTS:
                for element, changes in events(message)[2]:
                    seen.setdefault(element, []).extend(changes)
            elif message[0] == PAUSED:
                break
        counts = seen.get((2, 0), [])
        check(f"count's events: {counts}", [v for _, v in counts] == list(range(7)) and
              [t[0] for t, _ in counts] == [0] + [5_000_000 + 10_000_000 * k for k in range(6)])
        states = seen.get((4, 0), [])
        check(f"state's events: {states}", [(t[0], v) for t, v in states] == [(0, 0), (42_000_000, 1)])
        check("unknown elements are ignored", set(seen) == {(2, 0), (4, 0)})
        await ws.send(STOP)
        while await next_message(ws) != STOPPED:
            pass


async def instances_session(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE) as ws:
        roots = hierarchy(await asyncio.wait_for(ws.recv(), PATIENCE))[2]
        leaf = lambda name, first: {"name": name, "kind": 0, "entity": ("leaf", "rtl"), "submodules": [],
                                    "signals": [(s, first + k, ("bit",)) for k, s in enumerate(["a", "y", "inner"])]}
        check(f"instances are submodules numbered depth first: {roots}", roots == [{
            "name": None, "kind": 0, "entity": ("nest_tb", "sim"),
            "submodules": [leaf("u1", 4), leaf("u2", 7)],
            "signals": [("x", 1, ("bit",)), ("z1", 2, ("bit",)), ("z2", 3, ("bit",))]}])
        await ws.send(STOP)
        while await next_message(ws) != STOPPED:
            pass


async def regions_session(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE) as ws:
        roots = hierarchy(await asyncio.wait_for(ws.recv(), PATIENCE))[2]
        module = lambda name, kind, submodules=(), signals=(): {
            "name": name, "kind": kind, "entity": None, "submodules": list(submodules), "signals": list(signals)}
        # The bodies of for, if and case generates are generate modules; a block's ports are its signals; a
        # package instance declared in a region is a package module within it, and a library package with
        # signals a root module named by its library, after the design's.
        check(f"generate bodies, a block and packages: {roots}", roots == [
            {"name": None, "kind": 0, "entity": ("regions_tb", "sim"), "signals": [], "submodules": [
                module("local_levels", 1, signals=[("level", 1, ("bit",))]),
                module("lanes(0)", 2, [module("even", 2, signals=[("e", 2, ("bit",))])]),
                module("lanes(1)", 2, [module("even", 2, [
                    module("b", 3, signals=[("p", 3, ("bit",)), ("o", 4, ("bit",))])])]),
                module("speed", 2, signals=[("s", 5, ("bit",))])]},
            module("work.shared_pkg", 1, signals=[("tick", 6, ("bit",))])])
        await ws.send(STOP)
        while await next_message(ws) != STOPPED:
            pass


async def characters_session(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE) as ws:
        # The names of CHARACTER's upper half arrive as UTF-8, which the reader decodes strictly.
        roots = hierarchy(await asyncio.wait_for(ws.recv(), PATIENCE))[2]
        (name, signal, (kind, names)), = roots[0]["signals"]
        check(f"character literal names: {names[32:35]} {names[160:162]}", (name, kind, len(names)) ==
              ("ch", "enumeration", 256) and names[32:34] == ["' '", "'!'"] and names[233] == "'\u00e9'")
        await ws.send(subscribe((signal, 0)))
        await ws.send(RUN_UNTIL_END)
        got, seen = [], []
        while True:
            message = await asyncio.wait_for(ws.recv(), PATIENCE)
            if message[0] == EVENTS:
                got.extend(reports(message))
                seen.extend(events(message)[2])
            elif message[0] == STOPPED:
                break
        try:
            await asyncio.wait_for(ws.recv(), PATIENCE)
            closed = None
        except websockets.exceptions.ConnectionClosed:
            closed = ws.close_code
        check(f"the end of the run closes the connection with the closing handshake: {closed}", closed == 1000)
        check(f"the character's events: {seen}", [v for _, changes in seen for _, v in changes] == [97, 233])
        # The message's ISO 8859-1 text arrives as UTF-8; the run-time error has its position too.
        check(f"a report and an error with their files, lines and columns: {got}", [
            (t, text, severity, file, line, column) for t, text, severity, file, line, column in got] == [
            ((10_000_000, 0), "caf\u00e9", 0, "chars.vhd", 12, 5),
            ((20_000_000, 0), "value does not belong to subtype", 2, "chars.vhd", 14, 5)])


async def second_client_waits(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE,
                                  close_timeout=0.5) as first:
        check("the first client gets the hierarchy", await next_message(first) == HIERARCHY)
        # Not exact: a server slower than this second to serve the second client would pass unseen.
        try:
            async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=1,
                                          close_timeout=0.5):
                waited = False
        except asyncio.TimeoutError:
            waited = True
        check("a second client waits while one is connected", waited)
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers,
                                  open_timeout=PATIENCE) as second:
        check("the second client is served once the first is gone", await next_message(second) == HIERARCHY)
        await second.send(STOP)
        while await next_message(second) != STOPPED:
            pass


def silent_peer_seconds(port):
    # Taken before the connection exists, so that the server's clock cannot start earlier than this one.
    began = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=PATIENCE) as peer:
        peer.recv(1)
        return time.monotonic() - began


async def stalled_client(port, secret):
    headers = {"Authorization": f"Bearer {secret}"}
    # At most one message is queued and nothing is read: the runner's sends stall on a full socket.
    ws = await websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE,
                                  max_queue=1, max_size=None, read_limit=1 << 12)
    await ws.send(subscribe(*[(signal, 0) for signal in range(1, 9)]))
    await ws.send(RUN_UNTIL_END)
    return ws


def first_signals(message):
    """The number of signal elements of an events update and the first one, read without its events."""
    r = Reader(message)
    r.at = 1
    r.time(), r.time()
    count = r.uint()
    return count, ((r.uint(), r.uint()) if count else None)


async def next_client(port, secret):
    """A client that connects while another one is served; it subscribes to c0 alone, so its first update
    with signals must hold c0 and nothing of what the client before it subscribed to, then stops the run."""
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE,
                                  close_timeout=0.5, max_size=None) as ws:
        check("the next client gets the hierarchy", await next_message(ws) == HIERARCHY)
        check("then the running status", await next_message(ws) == STARTED)
        await ws.send(subscribe((1, 0)))
        while True:
            message = await asyncio.wait_for(ws.recv(), PATIENCE)
            if message[0] == EVENTS and first_signals(message)[0] > 0:
                break
        got = first_signals(message)
        check(f"the next client sees only its own subscription: {got}", got == (1, (1, 0)))
        await ws.send(STOP)
        while await next_message(ws) != STOPPED:
            pass


async def signalled_while_served(port, secret, runner, number):
    """Subscribes to c0 and runs; once events of c0 arrive, signals the runner and reads until the
    connection ends. True when it ended."""
    headers = {"Authorization": f"Bearer {secret}"}
    async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE,
                                  close_timeout=0.5, max_size=None) as ws:
        await ws.send(subscribe((1, 0)))
        await ws.send(RUN_UNTIL_END)
        while True:
            message = await asyncio.wait_for(ws.recv(), PATIENCE)
            if message[0] == EVENTS and first_signals(message)[0] > 0:
                break
        runner.send_signal(number)
        try:
            while True:
                await asyncio.wait_for(ws.recv(), PATIENCE)
        except websockets.exceptions.ConnectionClosed:
            return True
        except asyncio.TimeoutError:
            return False


def start(work, sims, options, stderr=subprocess.PIPE):
    env = dict(os.environ, TAVIK_SIMULATOR_DIR=str(sims), XDG_CACHE_HOME=str(work / "cache"),
               HOME=str(work / "home"), TAVIK_HOME=str(work / "store"))
    return subprocess.Popen([RUNNER, "run", options], cwd=work, env=env, stdout=subprocess.PIPE,
                            stderr=stderr)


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
        out, err = runner.communicate(timeout=PATIENCE)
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
        runner.communicate(timeout=PATIENCE)
        check("pause-after then Stop exits 0", runner.returncode == 0)

        # The hierarchy of a design with scalar signals, and the events of the subscribed ones.
        (work / "counter.vhd").write_text(COUNTER)
        subprocess.run([TAVIK, "analyze", "counter.vhd"], cwd=work, env=env, check=True)
        sims = work / "sims-subscribed"
        runner = start(work, sims, '{"format":2,"top":"counter_tb","paused":true}')
        path, port, secret = marker(sims)
        asyncio.run(subscribed_session(port, secret))
        runner.communicate(timeout=PATIENCE)
        check("a subscribed run stopped by the client exits 0", runner.returncode == 0)

        (work / "nest.vhd").write_text(INSTANCES)
        subprocess.run([TAVIK, "analyze", "nest.vhd"], cwd=work, env=env, check=True)
        sims = work / "sims-instances"
        runner = start(work, sims, '{"format":2,"top":"nest_tb","paused":true}')
        path, port, secret = marker(sims)
        asyncio.run(instances_session(port, secret))
        runner.communicate(timeout=PATIENCE)

        (work / "regions.vhd").write_text(REGIONS)
        subprocess.run([TAVIK, "analyze", "regions.vhd"], cwd=work, env=env, check=True)
        sims = work / "sims-regions"
        runner = start(work, sims, '{"format":2,"top":"regions_tb","paused":true}')
        path, port, secret = marker(sims)
        asyncio.run(regions_session(port, secret))
        runner.communicate(timeout=PATIENCE)

        (work / "chars.vhd").write_text(CHARACTERS)
        subprocess.run([TAVIK, "analyze", "chars.vhd"], cwd=work, env=env, check=True)
        sims = work / "sims-characters"
        runner = start(work, sims, '{"format":2,"top":"chars_tb","paused":true}')
        path, port, secret = marker(sims)
        asyncio.run(characters_session(port, secret))
        runner.communicate(timeout=PATIENCE)
        check("the character run's error ends it with 1", runner.returncode == 1)

        # One client at a time: a second one waits for the first to leave; a peer that never sends its
        # handshake is dropped after 5 seconds.
        sims = work / "sims-second"
        runner = start(work, sims, '{"format":2,"top":"tb","paused":true}')
        path, port, secret = marker(sims)
        # The upper bound only tells a dropped peer from one kept: a loaded machine may drop it late.
        silent = silent_peer_seconds(port)
        check(f"a silent peer is dropped after 5 seconds: {silent:.2f}", 4.99 < silent < 60)
        asyncio.run(second_client_waits(port, secret))
        runner.communicate(timeout=PATIENCE)
        check("the second client's Stop exits 0", runner.returncode == 0)

        # A client that stops reading is dropped by the write timeout while the run goes on; the next client,
        # which waits meanwhile, gets the run without the updates made for the dropped client's subscriptions
        # (the run loop has filled the update channel with them) and stops it. The design never ends, so this
        # holds however fast the run is.
        (work / "stall.vhd").write_text(STALL)
        subprocess.run([TAVIK, "analyze", "stall.vhd"], cwd=work, env=env, check=True)
        sims = work / "sims-stalled"
        stalled_err = work / "stalled.err"
        with open(stalled_err, "wb") as err_file:
            runner = start(work, sims, '{"format":2,"top":"stall_tb","paused":true}', stderr=err_file)
            path, port, secret = marker(sims)

            async def stall():
                ws = await stalled_client(port, secret)
                waiting = asyncio.create_task(next_client(port, secret))
                while b"cannot send to the client" not in stalled_err.read_bytes() and runner.poll() is None:
                    await asyncio.sleep(0.1)
                ws.transport.abort()
                await waiting

            asyncio.run(asyncio.wait_for(stall(), 2 * PATIENCE))
            runner.wait(timeout=PATIENCE)
        check("the client that stopped reading was dropped", b"cannot send to the client" in stalled_err.read_bytes())
        check("the run went on and a later client's Stop ends it with 0", runner.returncode == 0)

        # SIGTERM and SIGINT remove the marker, then end the process by the signal.
        for number in (15, 2):
            sims = work / f"sims-signal-{number}"
            runner = start(work, sims, '{"format":2,"top":"tb","paused":true}')
            path, port, secret = marker(sims)
            runner.send_signal(number)
            runner.communicate(timeout=PATIENCE)
            check(f"signal {number} ends the runner by that signal", runner.returncode == -number)
            check(f"signal {number} removes the marker", not path.exists())

        # The same while the server streams a running simulation's events to a client: the client's
        # connection ends with the process.
        for number in (15, 2):
            sims = work / f"sims-served-signal-{number}"
            runner = start(work, sims, '{"format":2,"top":"stall_tb","paused":true}')
            path, port, secret = marker(sims)
            ended = asyncio.run(asyncio.wait_for(signalled_while_served(port, secret, runner, number), PATIENCE))
            runner.communicate(timeout=PATIENCE)
            check(f"signal {number} while served ends the runner by that signal", runner.returncode == -number)
            check(f"signal {number} while served ends the client's connection", ended)
            check(f"signal {number} while served removes the marker", not path.exists())

        # Without a client a plain run ends with the design's status.
        sims = work / "sims-plain"
        runner = start(work, sims, '{"format":2,"top":"tb"}')
        runner.communicate(timeout=PATIENCE)
        check("a run without client ends with the stop status", runner.returncode == 3)
        check("no marker is left", not any(sims.glob("*.server")))

    print(f"websocket: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
