#!/usr/bin/env python3
"""The runner's WebSocket server under clients that misuse it: text and undecodable messages, faulty and
oversized frames, connections that end or close in the middle of a message, unknown signals and many clients
at once. None may end the run, hold it or leave the next client unserved; the server's log says what was
wrong.

Usage: websocket_misuse_test.py TAVIK_RUNNER TAVIK
"""
import asyncio
import base64
import os
import pathlib
import socket
import struct
import subprocess
import tempfile

import websockets

from websocket_test import (DESIGN, EVENTS, HIERARCHY, PATIENCE, PAUSED, RESUMED, RUN_UNTIL_END, STALL,
                            STARTED, STOP, STOPPED, TAVIK, check, failures, marker, run_for, start, subscribe)

TEXT, BINARY, CLOSE, PING, PONG = 1, 2, 8, 9, 10


def frame(opcode, payload, fin=True, masked=True, length=None):
    """One client frame; `length` overrides the payload length written in its header."""
    n = len(payload) if length is None else length
    mask_bit = 0x80 if masked else 0
    head = bytes([(0x80 if fin else 0) | opcode])
    if n < 126:
        head += bytes([mask_bit | n])
    elif n < 1 << 16:
        head += bytes([mask_bit | 126]) + struct.pack(">H", n)
    else:
        head += bytes([mask_bit | 127]) + struct.pack(">Q", n)
    if not masked:
        return head + payload
    mask = os.urandom(4)
    key = (mask * (len(payload) // 4 + 1))[:len(payload)]
    return head + mask + (int.from_bytes(payload, "big") ^ int.from_bytes(key, "big")).to_bytes(len(payload), "big")


class RawClient:
    """A WebSocket client on a plain socket, which sends whatever frames it is given."""

    def __init__(self, port, secret):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=PATIENCE)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                           f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n"
                           f"Authorization: Bearer {secret}\r\n\r\n").encode())
        self.data = b""
        while b"\r\n\r\n" not in self.data:
            self.data += self.receive()
        head, self.data = self.data.split(b"\r\n\r\n", 1)
        self.status = head.split(b"\r\n")[0]

    def receive(self):
        try:
            return self.sock.recv(1 << 16)
        except ConnectionResetError:
            return b""

    def send(self, *frames):
        try:
            for f in frames:
                self.sock.sendall(f)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the server has dropped the connection already; what it answered is still to be read

    def next_frame(self):
        """(opcode, payload) of the server's next frame, or None once the connection has ended."""
        while True:
            if len(self.data) >= 2:
                n, at = self.data[1] & 0x7F, {126: 4, 127: 10}.get(self.data[1] & 0x7F, 2)
                if at > 2 and len(self.data) >= at:
                    n = int.from_bytes(self.data[2:at], "big")
                if len(self.data) >= at and len(self.data) >= at + n:
                    opcode, payload = self.data[0] & 0x0F, self.data[at:at + n]
                    self.data = self.data[at + n:]
                    return opcode, payload
            more = self.receive()
            if not more:
                return None
            self.data += more

    def next_message(self):
        """The first byte of the next binary message, skipping events, or the frame of another kind."""
        while True:
            got = self.next_frame()
            if got is None or got[0] != BINARY:
                return got
            if got[1][0] != EVENTS:
                return got[1][0]

    def close_code(self):
        """The status code of the server's close message (messages before it are skipped) and whether the
        connection then ended."""
        while True:
            got = self.next_frame()
            if got is None:
                return None, True
            if got[0] == CLOSE:
                return struct.unpack(">H", got[1][:2])[0] if len(got[1]) >= 2 else 0, self.next_frame() is None

    def abort(self):
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.sock.close()


def without_pong(messages, payload):
    """The messages other than the pong of `payload`, whose place among them the protocol leaves open."""
    return [m for m in messages if m != (PONG, payload)]


def served(port, secret, what):
    """A client is still served: the hierarchy, then the status of a paused run."""
    client = RawClient(port, secret)
    check(f"after {what}: the next client is served", (client.next_message(), client.next_message()) ==
          (HIERARCHY, PAUSED))
    return client


async def many_clients(port, secret, count):
    """Clients that all connect at once are served one after another: each gets the hierarchy and the status."""
    headers = {"Authorization": f"Bearer {secret}"}

    async def one():
        async with websockets.connect(f"ws://127.0.0.1:{port}/", extra_headers=headers, open_timeout=PATIENCE,
                                      close_timeout=PATIENCE) as ws:
            first = await asyncio.wait_for(ws.recv(), PATIENCE)
            second = await asyncio.wait_for(ws.recv(), PATIENCE)
            return first[0], second[0]

    return await asyncio.gather(*[one() for _ in range(count)])


def held_open(work):
    """Clients that send a close message and then keep the connection open, without reading, neither keep
    the slot nor hold the run: the server drops each after 5 seconds, also while a write waits for the
    closing handshake to end."""
    sims = work / "sims-held"
    err_path = work / "held.err"
    with open(err_path, "wb") as err_file:
        runner = start(work, sims, '{"format":2,"top":"stall_tb","paused":true}', stderr=err_file)
        _, port, secret = marker(sims)
        client = RawClient(port, secret)
        check("a paused run's state", (client.next_message(), client.next_message()) == (HIERARCHY, PAUSED))
        client.send(frame(CLOSE, b""))
        served(port, secret, "a close message whose connection stays open").abort()
        client.sock.close()
        # At once after the handshake, while the server writes the hierarchy.
        client = RawClient(port, secret)
        client.send(frame(CLOSE, b""))
        served(port, secret, "a close message at once whose connection stays open").abort()
        client.sock.close()
        # While the run streams the events of a subscribed signal.
        client = RawClient(port, secret)
        client.send(frame(BINARY, subscribe((1, 0))), frame(BINARY, RUN_UNTIL_END))
        while client.next_frame()[1][:1] != bytes([EVENTS]):
            pass
        client.send(frame(CLOSE, b""))
        following = RawClient(port, secret)
        check("a running run's state", (following.next_message(), following.next_message()) == (HIERARCHY, STARTED))
        client.sock.close()
        following.send(frame(BINARY, STOP))
        check("the next client stops the run", following.next_message() == STOPPED)
        runner.wait(timeout=PATIENCE)
    check("the run whose clients held their connections ends with 0", runner.returncode == 0)
    check("the log says why", "the client kept the connection open after the closing handshake" in err_path.read_text())


def main():
    with tempfile.TemporaryDirectory() as scratch:
        work = pathlib.Path(scratch)
        (work / "tb.vhd").write_text(DESIGN)
        (work / "stall.vhd").write_text(STALL)
        env = dict(os.environ, XDG_CACHE_HOME=str(work / "cache"), HOME=str(work / "home"))
        subprocess.run([TAVIK, "analyze", "tb.vhd", "stall.vhd"], cwd=work, env=env, check=True)
        held_open(work)
        sims = work / "sims"
        err_path = work / "runner.err"
        with open(err_path, "wb") as err_file:
            runner = start(work, sims, '{"format":2,"top":"tb","paused":true}', stderr=err_file)
            _, port, secret = marker(sims)

            # Text messages, undecodable commands and unknown signals change nothing and the connection
            # stays: a ping is answered and a command after them takes effect.
            client = RawClient(port, secret)
            check("the handshake", client.status == b"HTTP/1.1 101 Switching Protocols")
            client.send(frame(TEXT, b'{"method": "run", "params": [1, 2'),
                        frame(BINARY, b"\x07"), frame(BINARY, b"\x00"), frame(BINARY, b"\x03\xff"),
                        frame(BINARY, b"\x03\x01\x00\x00"), frame(BINARY, b"\x00\x02" + b"\xff" * 11),
                        frame(BINARY, b""), frame(BINARY, subscribe((9, 0), (1, 5))),
                        frame(BINARY, b"\x04\x01\x09\x00"), frame(PING, b"still there?"))
            # The pong may come before, between or after the hierarchy and the status.
            got = [client.next_message() for _ in range(3)]
            check(f"the hierarchy, then the status: {got}",
                  without_pong(got, b"still there?") == [HIERARCHY, PAUSED])
            check(f"the ping is answered: {got}", (PONG, b"still there?") in got)
            # A command in three fragments, with a ping between them, is one message.
            command = run_for(5_000_000)
            client.send(frame(BINARY, command[:1], fin=False), frame(PING, b""), frame(0, command[1:2], fin=False),
                        frame(0, command[2:]))
            got = [client.next_message() for _ in range(3)]
            check(f"the pong of the ping between the fragments: {got}", (PONG, b"") in got)
            check(f"a fragmented Run resumes the run and it pauses 5 ns later: {got}",
                  without_pong(got, b"") == [RESUMED, PAUSED])
            client.send(frame(CLOSE, struct.pack(">H", 1000)))
            check("a close message is answered with a close", client.close_code() == (1000, True))
            client.sock.close()

            # A message above the limit, even one only announced by a frame's header, and faulty frames close
            # the connection with the matching status.
            for what, sent, code in [
                ("a 17 MiB message", [frame(BINARY, b"\x03" + b"\x00" * (17 << 20))], 1009),
                ("a frame announcing 2^62 bytes", [frame(BINARY, b"", length=1 << 62)], 1009),
                ("a message of fragments above the limit",
                 [frame(BINARY, b"\x03" + b"\x00" * (9 << 20), fin=False), frame(0, b"\x00" * (9 << 20))], 1009),
                ("an unmasked frame", [frame(BINARY, b"\x01", masked=False)], 1002),
                ("an unknown opcode", [frame(3, b"")], 1002),
                ("a continuation without a message", [frame(0, b"\x01")], 1002),
                ("a fragmented ping", [frame(PING, b"", fin=False)], 1002),
                ("a text message that is not UTF-8", [frame(TEXT, b"\xff\xfe")], 1007),
                ("a text message that is not UTF-8 in fragments",
                 [frame(TEXT, b"\xc3", fin=False), frame(0, b"\x28")], 1007),
            ]:
                client = RawClient(port, secret)
                client.send(*sent)
                check(f"{what}: closed with {code}", client.close_code() == (code, True))
                client.sock.close()
                served(port, secret, what).abort()

            # A connection that ends in the middle of a message, by its end, a reset or a close message.
            client = RawClient(port, secret)
            client.send(frame(BINARY, b"\x03\x01", fin=False))
            client.sock.shutdown(socket.SHUT_WR)
            check("the end of the stream inside a message ends the connection", client.close_code() == (None, True))
            client.sock.close()
            served(port, secret, "the end of a stream inside a message").abort()
            # Only once the server has written what it sends at first: a reset during those writes fails them.
            client = RawClient(port, secret)
            check("the client to reset is served", (client.next_message(), client.next_message()) ==
                  (HIERARCHY, PAUSED))
            client.send(frame(BINARY, b"\x03\x01", fin=False), frame(BINARY, b"\x00\x02\x05")[:3])
            client.abort()
            served(port, secret, "a reset inside a frame").abort()
            client = RawClient(port, secret)
            client.send(frame(BINARY, b"\x03\x01", fin=False), frame(CLOSE, b""))
            code = client.close_code()
            check(f"a close message inside a message is answered: {code}", code == (1000, True))
            client.sock.close()
            served(port, secret, "a close message inside a message").abort()

            # Many clients at once: each in turn.
            got = asyncio.run(many_clients(port, secret, 40))
            check(f"40 clients at once are each served: {set(got)}", got == [(HIERARCHY, PAUSED)] * 40)

            client = served(port, secret, "many clients")
            client.send(frame(BINARY, STOP))
            check("a Stop after all that ends the run", client.next_message() == STOPPED)
            runner.wait(timeout=PATIENCE)
        err = err_path.read_text()
        check("the run ends with 0", runner.returncode == 0)
        for line in ["cannot decode a command error=unknown variant 7 of RunnerCommand length=1",
                     "cannot decode a command error=the message ends inside an integer length=1",
                     "cannot decode a command error=the message ends inside an integer length=2",
                     "cannot decode a command error=a signal id is 0 length=4",
                     "cannot decode a command error=an integer is out of range length=13",
                     "cannot decode a command error=the message ends inside an integer length=0",
                     "ignoring the subscription of an unknown signal element element=SignalElementId(9[0])",
                     "ignoring the subscription of an unknown signal element element=SignalElementId(1[5])",
                     "WebSocket error error=The WebSocket message exceeded the locally configured limit",
                     "WebSocket error error=The WebSocket frame was unmasked",
                     "WebSocket error error=The WebSocket frame contained an illegal opcode"]:
            check(f"the log says: {line}", line in err)
        # A faulty frame that comes while the server writes is reported as what it is, not as a failed send.
        failed_sends = [line for line in err.splitlines() if "cannot send to the client" in line]
        check(f"no send failed: {failed_sends}", not failed_sends)
    print(f"websocket misuse: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    raise SystemExit(main())
