#!/usr/bin/env bash
# Times `tavik-runner run` (Release, jit off or the mode JIT names) on the pieces of a verification test bench, one design each:
# `shared_queue`, 500k pushes and pops on a shared protected queue of access-linked records; `local_calls`,
# 1M calls of a method of a protected object declared in the process; `records`, 500k `new` and
# `deallocate` of a record with reads of its fields through the access value; `line_writes`, 50k lines
# built from an integer, a character, a string and a real and then dropped; `file_lines`, 50k lines
# written to a file with `writeline`; `scoreboard`, 500k transactions of a record type whose expected
# values a model function gives, queued on a shared protected scoreboard and checked against the output.
# With farm-bench and ghdl on the path, each runs under `farm-bench -n 5` against `ghdl --elab-run` of the
# same design and the ratio is printed; else the CPU and wall time of one run. With INSTRUCTIONS=1 it
# prints the instructions of one run that valgrind counts.
# Usage: bash scripts/bench-verification.sh [NAME...]; BUILD_DIR (default build/release) names the build
# folder, which is built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-runner-setup.sh

# A test bench of one process: $1 declares in the architecture, $2 in the process, $3 is its body.
write_design() {
  cat <<VHDL
use std.textio.all;
entity tb is
end entity tb;
architecture bench of tb is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    next_node : node_ptr;
  end record;
  $1
begin
  process is
    variable sum : integer := 0;
    variable l : line;
    $2
  begin
    $3
    report "sum " & integer'image(sum);
    wait;
  end process;
end architecture bench;
VHDL
}

queue_type='
  type queue_t is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function size return natural;
  end protected;
  type queue_t is protected body
    variable head, tail : node_ptr;
    variable count : natural := 0;
    procedure push(v : integer) is
      variable p : node_ptr := new node_t'"'"'(v, null);
    begin
      if tail = null then head := p; else tail.next_node := p; end if;
      tail := p;
      count := count + 1;
    end procedure;
    impure function pop return integer is
      variable p : node_ptr := head;
      variable v : integer := head.value;
    begin
      head := head.next_node;
      if head = null then tail := null; end if;
      deallocate(p);
      count := count - 1;
      return v;
    end function;
    impure function size return natural is begin return count; end function;
  end protected body;'

write_shared_queue_design() {
  write_design "$queue_type
  shared variable queue : queue_t;" "" '
    for round in 1 to 5 loop
      for i in 1 to 100000 loop queue.push(i mod 1000); end loop;
      while queue.size > 0 loop sum := (sum + queue.pop) mod 1000003; end loop;
    end loop;'
}

write_local_calls_design() {
  write_design "$queue_type" "variable queue : queue_t;" '
    for i in 1 to 1000000 loop sum := (sum + queue.size + i) mod 1000003; end loop;'
}

write_records_design() {
  write_design "" "variable p : node_ptr;" '
    for i in 1 to 500000 loop
      p := new node_t'"'"'(i, null);
      sum := (sum + p.value) mod 1000003;
      if p.next_node = null then deallocate(p); end if;
    end loop;'
}

write_line_writes_design() {
  write_design "" "" '
    for i in 1 to 50000 loop
      write(l, i); write(l, '"' '"'); write(l, string'"'"'("item")); write(l, real(i) * 0.5);
      sum := (sum + l'"'"'length) mod 1000003;
      deallocate(l);
    end loop;'
}

write_file_lines_design() {
  write_design "file out_file : text open write_mode is \"lines.txt\";" "" '
    for i in 1 to 50000 loop
      write(l, i); write(l, string'"'"'(" item "), right, 8); write(l, i * 7);
      writeline(out_file, l);
    end loop;'
}

# A scoreboard in a protected type: each transaction's expected value, from a model function, queued as an
# access-linked record, then the "DUT" output (the same but one in 97 corrupted) checked against it.
write_scoreboard_design() {
  write_design '
  type txn_t is record
    id : natural;
    op : natural;
    a, b, result : integer;
    carry : boolean;
  end record;
  type entry_t;
  type entry_ptr is access entry_t;
  type entry_t is record
    txn : txn_t;
    next_entry : entry_ptr;
  end record;
  function model(t : txn_t) return txn_t is
    variable r : txn_t := t;
  begin
    case t.op is
      when 0 => r.result := (t.a + t.b) mod 65536; r.carry := t.a + t.b > 65535;
      when 1 => r.result := (t.a - t.b) mod 65536; r.carry := t.a < t.b;
      when 2 => r.result := (t.a * t.b) mod 65536; r.carry := false;
      when others => r.result := t.a / (t.b + 1); r.carry := false;
    end case;
    return r;
  end function;
  type scoreboard_t is protected
    procedure expect(t : txn_t);
    impure function check(t : txn_t) return boolean;
    impure function pending return natural;
    impure function mismatches return natural;
  end protected;
  type scoreboard_t is protected body
    variable head, tail : entry_ptr;
    variable count, errors : natural := 0;
    procedure expect(t : txn_t) is
      variable e : entry_ptr := new entry_t'"'"'(t, null);
    begin
      if tail = null then head := e; else tail.next_entry := e; end if;
      tail := e;
      count := count + 1;
    end procedure;
    impure function check(t : txn_t) return boolean is
      variable e : entry_ptr := head;
      variable same : boolean;
    begin
      if e = null then errors := errors + 1; return false; end if;
      same := e.txn = t;
      head := e.next_entry;
      if head = null then tail := null; end if;
      deallocate(e);
      count := count - 1;
      if not same then errors := errors + 1; end if;
      return same;
    end function;
    impure function pending return natural is begin return count; end function;
    impure function mismatches return natural is begin return errors; end function;
  end protected body;
  shared variable board : scoreboard_t;' 'variable t, got : txn_t;' '
    for i in 0 to 499999 loop
      t := (id => i, op => i mod 4, a => (i * 7) mod 65536, b => (i * 13) mod 4096, result => 0, carry => false);
      board.expect(model(t));
      got := model(t);
      if i mod 97 = 0 then got.result := got.result + 1; end if;
      if board.check(got) then sum := (sum + got.result) mod 1000003; end if;
    end loop;
    report "pending " & integer'"'"'image(board.pending) & ", mismatches " & integer'"'"'image(board.mismatches);'
}

options() { echo '{"format":2,"top":"tb","websocket":"disable","jit":"'"${JIT:-off}"'"}'; }

if [ "${INSTRUCTIONS:-0}" = 1 ]; then build_shim; fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then names=(shared_queue local_calls records line_writes file_lines scoreboard); fi
for name in "${names[@]}"; do
  mkdir -p "$name"
  (
    cd "$name"
    "write_${name}_design" > "$name.vhd"
    "$tavik" analyze "$name.vhd"
    echo "== $name"
    if [ "${INSTRUCTIONS:-0}" = 1 ]; then
      LD_PRELOAD="$work/shim.so" valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
        "$runner" run "$(options)" 2>&1 > /dev/null | sed -n 's/.*I *refs: *//p'
    elif command -v farm-bench > /dev/null && command -v ghdl > /dev/null; then
      ghdl -a --std=08 "$name.vhd"
      farm-bench -n 5 --vs "ghdl --elab-run --std=08 tb" -- "$runner" run "$(options)"
    else
      /usr/bin/time -f "cpu %U+%S s  wall %e s" "$runner" run "$(options)"
    fi
  )
done
