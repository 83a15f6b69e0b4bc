-- File-driven stimulus: the bench writes its stimulus file, then reads it back line by line, skipping
-- comments and blank lines and reporting bad lines through the good flags of READ, with coverage of
-- the operations and a summary written to OUTPUT.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity alu is
  port (op : in std_logic_vector(1 downto 0); a, b : in signed(15 downto 0); y : out signed(15 downto 0));
end entity;

architecture rtl of alu is
begin
  with op select y <=
    a + b when "00",
    a - b when "01",
    resize(a * b, 16) when "10",
    a xor b when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (STIM_FILE : string := "alu_stimulus.txt");
end entity;

architecture sim of tb is
  type op_t is (OP_ADD, OP_SUB, OP_MUL, OP_XOR);
  type cov_t is array (op_t) of natural;
  signal op : std_logic_vector(1 downto 0);
  signal a, b, y : signed(15 downto 0);

  function op_code(o : op_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(op_t'pos(o), 2));
  end function;

  type text_lines is array (natural range <>) of line;
  procedure parse_op(word : string; o : out op_t; ok : out boolean) is
  begin
    ok := true;
    if word = "ADD" then
      o := OP_ADD;
    elsif word = "SUB" then
      o := OP_SUB;
    elsif word = "MUL" then
      o := OP_MUL;
    elsif word = "XOR" then
      o := OP_XOR;
    else
      ok := false;
      o := OP_ADD;
    end if;
  end procedure;
begin
  dut : entity work.alu port map (op, a, b, y);

  process
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable word : string(1 to 3);
    variable va, vb, vexp : integer;
    variable good : boolean;
    variable o : op_t;
    variable line_no : natural := 0;
    variable errors, checks, skipped : natural := 0;
    variable cov : cov_t := (others => 0);
    variable ch : character;
    variable out_l : line;
    variable stimulus : text_lines(1 to 13) := (
      new string'("# opcode a b expected"),
      new string'("-- a comment line in the other style"),
      new string'("ADD 3 4 7"),
      new string'("SUB 10 3 7"),
      new string'(""),
      new string'("MUL 6 7 42"),
      new string'("ADD -5 5 0"),
      new string'("  XOR   12 10   6"),
      new string'("ADD 1 x 2"),
      new string'("BAD 1 2 3"),
      new string'("SUB 0 1 -1"),
      new string'("MUL 100 100 10001"),
      new string'("ADD 1"));
  begin
    -- the stimulus file, written here so that the bench needs nothing beside it
    file_open(status, f, STIM_FILE, write_mode);
    assert status = open_ok report "cannot create " & STIM_FILE severity failure;
    for k in stimulus'range loop
      write(l, stimulus(k).all);
      writeline(f, l);
      deallocate(stimulus(k));
    end loop;
    file_close(f);
    file_open(status, f, STIM_FILE, read_mode);
    assert status = open_ok report "cannot open " & STIM_FILE & ": " & file_open_status'image(status) severity failure;
    report "opened " & STIM_FILE & " status " & to_string(status);
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      if l'length = 0 then
        next;
      end if;
      if l(l'left) = '#' or (l'length >= 2 and l(l'left to l'left + 1) = "--") then
        skipped := skipped + 1;
        next;
      end if;
      read(l, word, good);
      if not good then
        report "line " & integer'image(line_no) & ": no opcode" severity error;
        errors := errors + 1;
        next;
      end if;
      parse_op(word, o, good);
      if not good then
        report "line " & integer'image(line_no) & ": unknown opcode """ & word & """" severity warning;
        next;
      end if;
      read(l, va, good);
      if good then
        read(l, vb, good);
      end if;
      if good then
        read(l, vexp, good);
      end if;
      if not good then
        report "line " & integer'image(line_no) & ": bad operand in """ & l.all & """" severity warning;
        next;
      end if;
      op <= op_code(o);
      a <= to_signed(va, 16);
      b <= to_signed(vb, 16);
      wait for 10 ns;
      checks := checks + 1;
      cov(o) := cov(o) + 1;
      if to_integer(y) /= vexp then
        report "line " & integer'image(line_no) & ": " & op_t'image(o) & " " & integer'image(va) & " "
          & integer'image(vb) & " gave " & integer'image(to_integer(y)) & ", expected " & integer'image(vexp)
          severity error;
        errors := errors + 1;
      end if;
    end loop;
    file_close(f);
    write(out_l, string'("checks="));
    write(out_l, checks);
    write(out_l, string'(" errors="));
    write(out_l, errors, right, 4);
    write(out_l, string'(" skipped="));
    write(out_l, skipped, left, 3);
    write(out_l, '|');
    writeline(output, out_l);
    for k in op_t loop
      write(out_l, op_t'image(k), left, 8);
      write(out_l, cov(k));
      if cov(k) = 0 then
        write(out_l, string'(" (hole)"));
      end if;
      writeline(output, out_l);
    end loop;
    write(out_l, now, right, 12, ns);
    write(out_l, ' ');
    write(out_l, y);
    write(out_l, ' ');
    hwrite(out_l, std_logic_vector(y));
    write(out_l, ' ');
    write(out_l, true);
    write(out_l, ' ');
    write(out_l, 3.25, right, 0, 3);
    writeline(output, out_l);
    std.env.stop(errors);
    wait;
  end process;
end architecture;
