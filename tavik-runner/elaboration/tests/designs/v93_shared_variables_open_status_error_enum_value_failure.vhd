library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end tb;

architecture beh of tb is
  type op_t is (OP_NOP, OP_ADD, OP_SUB, Op_Xor);
  type op_arr is array (natural range <>) of op_t;
  shared variable seen : natural := 0;
  shared variable last : op_t := OP_NOP;
  signal op : op_t := OP_NOP;
  signal acc : integer := 0;
  signal ready : boolean := false;
  constant ops : op_arr := (OP_ADD, Op_Xor, OP_SUB, OP_NOP);
begin
  p1 : process
    file f : text;
    variable fs : file_open_status;
    variable l : line;
    variable w : string(1 to 6);
    variable n : integer;
    variable t : time;
    variable ok : boolean;
  begin
    file_open(fs, f, "ops.txt", write_mode);
    report "first open " & file_open_status'image(fs);
    file_open(fs, f, "ops.txt", write_mode);
    report "second open " & file_open_status'image(fs);
    for i in ops'range loop
      write(l, op_t'image(ops(i)));
      write(l, ' ');
      write(l, i * 100 - 150);
      write(l, ' ');
      write(l, i * 1500 ps, left, 0, ns);
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(fs, f, "ops.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, w);
      read(l, n, ok);
      assert ok report "no int" severity error;
      read(l, t);
      op <= op_t'value(w);
      acc <= n;
      wait for t + 1 ns;
    end loop;
    file_close(f);
    ready <= true;
    wait;
  end process;

  p2 : process (op, acc)
  begin
    seen := seen + 1;
    last := op;
    report "op=" & op_t'image(op) & " acc=" & integer'image(acc) & " at " & time'image(now);
  end process;

  p3 : process
    variable l : line;
  begin
    wait until ready;
    write(l, string'("seen="));
    write(l, seen);
    write(l, string'(" last=") & op_t'image(last) & " pos=" & integer'image(op_t'pos(last)));
    writeline(output, l);
    write(l, now, right, 12, us);
    write(l, string'("|"));
    write(l, op_t'image(op_t'rightof(OP_ADD)), left, 10);
    write(l, string'("|"));
    writeline(output, l);
    assert false report "end of test, seen " & integer'image(seen) severity failure;
    wait;
  end process;
end beh;
