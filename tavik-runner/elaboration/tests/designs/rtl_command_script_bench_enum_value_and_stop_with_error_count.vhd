library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package cmd_pkg is
  type op_t is (NOP, WR, RD, WAITC, CHECK, \end\);
  type regs_t is array (0 to 7) of unsigned(15 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;
use work.cmd_pkg.all;

entity tb is
  generic (SCRIPT : string := "cmds.txt"; STRICT : boolean := true);
end entity;

architecture sim of tb is
  function lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;
  impure function write_script(name : string) return boolean is
    file f : text open write_mode is name;
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("-- a comment");
    put("WR 1 x1234");
    put("wr 2 x00FF");
    put("  WaitC 3");
    put("RD 1");
    put("CHECK 1 x1234");
    put("CHECK 2 x00FE");
    put("bogus 7");
    put("WR 9 x0001");
    put("END");
    put("WR 3 x3333");
    file_close(f);
    return true;
  end function;
  constant made : boolean := write_script(SCRIPT);
  signal clk : std_logic := '0';
  signal regs : regs_t := (others => (others => '0'));
begin
  clk <= not clk after 5 ns;

  process
    file f : text;
    variable l : line;
    variable word : string(1 to 8);
    variable len : natural;
    variable op : op_t;
    variable n : integer;
    variable v : std_logic_vector(15 downto 0);
    variable good : boolean;
    variable c : character;
    variable errors : natural := 0;
    variable lineno : natural := 0;
  begin
    file_open(f, SCRIPT, read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      -- skip blanks
      while l'length > 0 and l(l'left) = ' ' loop
        read(l, c);
      end loop;
      next when l'length = 0 or (l'length >= 2 and l(l'left to l'left + 1) = "--");
      len := 0;
      word := (others => ' ');
      while l'length > 0 and l(l'left) /= ' ' loop
        len := len + 1;
        read(l, word(len));
      end loop;
      -- an unknown word is an error in the script
      op := NOP;
      good := false;
      for o in op_t loop
        if op_t'image(o) = lower(word(1 to len)) or op_t'image(o) = word(1 to len)
           or (o = \end\ and lower(word(1 to len)) = "end") then
          op := o;
          good := true;
        end if;
      end loop;
      if not good then
        report "line " & integer'image(lineno) & ": unknown command " & word(1 to len)
          severity error;
        errors := errors + 1;
        next;
      end if;
      op := op_t'value(op_t'image(op));
      report "line " & integer'image(lineno) & ": " & op_t'image(op) & " pos " & integer'image(op_t'pos(op));
      case op is
        when WR =>
          read(l, n);
          read(l, c); read(l, c);  -- " x"
          hread(l, v);
          if n > regs'high then
            report "register " & integer'image(n) & " out of range" severity warning;
          else
            regs(n) <= unsigned(v);
          end if;
          wait until rising_edge(clk);
        when RD =>
          read(l, n);
          wait until rising_edge(clk);
          report "reg " & integer'image(n) & " = " & to_hstring(regs(n));
        when WAITC =>
          read(l, n);
          for i in 1 to n loop
            wait until rising_edge(clk);
          end loop;
        when CHECK =>
          read(l, n);
          read(l, c); read(l, c);
          hread(l, v);
          if regs(n) /= unsigned(v) then
            errors := errors + 1;
            report "check reg " & integer'image(n) & ": " & to_hstring(regs(n)) & " /= " & to_hstring(v)
              severity error;
          end if;
        when \end\ =>
          exit;
        when NOP => null;
      end case;
    end loop;
    file_close(f);
    report "script done, errors " & integer'image(errors) & " at " & time'image(now);
    if STRICT and errors > 0 then
      stop(errors);
    end if;
    finish;
  end process;
end architecture;
