-- Instruction file read with sread and decoded with 'value of an enumerated type, procedures in a package
-- that wait on a signal parameter and finish the run; an unknown opcode in the file stops with an error
use std.textio.all;
package util is
  type op_t is (NOP, LOAD, STORE, ADD, HALT);
  procedure finish_with(errors : natural);
  procedure wait_edges(signal c : in bit; n : positive);
end package;
package body util is
  procedure finish_with(errors : natural) is
  begin
    report "finishing with " & integer'image(errors);
    std.env.finish(errors);
  end procedure;
  procedure wait_edges(signal c : in bit; n : positive) is
  begin
    for i in 1 to n loop
      wait until c'event and c = '1';
    end loop;
  end procedure;
end package body;

use std.textio.all;
use work.util.all;
entity tb is end tb;
architecture t of tb is
  signal clk : bit := '0';
  type state_rec is record
    op : op_t;
    pc : natural;
  end record;
  signal st : state_rec := (NOP, 0);
begin
  clk <= not clk after 5 ns;
  process
    file f : text;
    variable l : line;
    variable word : string(1 to 5);
    variable len : natural;
    variable op : op_t;
    variable errs : natural := 0;
    variable n : integer;
  begin
    file_open(f, "prog.txt", write_mode);
    write(l, string'("  load 5")); writeline(f, l);
    write(l, string'("ADD   3")); writeline(f, l);
    write(l, string'("store 9")); writeline(f, l);
    write(l, string'("jump 1")); writeline(f, l);
    write(l, string'("halt 0")); writeline(f, l);
    file_close(f);
    file_open(f, "prog.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      sread(l, word, len);
      read(l, n);
      wait_edges(clk, 2);
      if op_t'value(word(1 to len)) = HALT then
        report "halt at " & time'image(now);
        exit;
      end if;
      st <= (op_t'value(word(1 to len)), st.pc + n);
      wait for 0 ns;
      report "op " & op_t'image(st.op) & " pc " & integer'image(st.pc) & " ('" & word(1 to len) & "')";
    end loop;
    finish_with(errs);
  end process;
end t;
