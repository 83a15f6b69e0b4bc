-- A command-script driver: test steps written as text lines in a constant, split with sread and
-- decoded with read/hread into a command record (out parameter) that drives a register block;
-- unknown commands and bad arguments are reported with the line number.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package script_pkg is
  type op_t is (op_write, op_expect, op_wait, op_print, op_bad, op_blank);
  type cmd_t is record
    op : op_t;
    addr : natural;
    data : std_logic_vector(15 downto 0);
    count : natural;
    text : string(1 to 16);
    text_len : natural;
  end record;

  procedure parse(text : string; cmd : out cmd_t);
  function op_of(word : string) return op_t;
end package;

package body script_pkg is
  function op_of(word : string) return op_t is
  begin
    if word = "write" or word = "wr" then
      return op_write;
    elsif word = "expect" then
      return op_expect;
    elsif word = "wait" then
      return op_wait;
    elsif word = "print" then
      return op_print;
    end if;
    return op_bad;
  end function;

  procedure parse(text : string; cmd : out cmd_t) is
    variable l : line := new string'(text);
    variable word : string(1 to 16);
    variable n : natural;
    variable value : integer;
    variable good : boolean := true;
    variable c : cmd_t := (op_blank, 0, (others => '0'), 0, (others => ' '), 0);
  begin
    sread(l, word, n);
    if n = 0 or word(1) = '#' then
      cmd := c;
      deallocate(l);
      return;
    end if;
    c.op := op_of(word(1 to n));
    case c.op is
      when op_write | op_expect =>
        read(l, value, good);
        good := good and value >= 0;
        if good then
          c.addr := value;
          hread(l, c.data, good);
        end if;
      when op_wait =>
        read(l, value, good);
        good := good and value >= 0;
        if good then
          c.count := value;
        end if;
      when op_print =>
        sread(l, c.text, c.text_len);
      when others =>
        c.text(1 to n) := word(1 to n);
        c.text_len := n;
    end case;
    if not good then
      c.op := op_bad;
      c.text(1 to n) := word(1 to n);
      c.text_len := n;
    end if;
    cmd := c;
    deallocate(l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.script_pkg.all;

entity tb is
end entity;

architecture test of tb is
  type script_t is array (positive range <>) of string(1 to 24);
  constant SCRIPT : script_t := (
    "# register smoke test   ",
    "write 1 00FF            ",
    "wr    2 1234            ",
    "wait 2                  ",
    "expect 1 00FF           ",
    "expect 3 0000           ",
    "expect 4 1235           ",
    "print halfway           ",
    "                        ",
    "jump 7                  ",
    "write x 0001            ",
    "write 5 ZZ              ",
    "expect 2 1234           ");

  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : natural range 0 to 7 := 0;
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;
  type regs_t is array (0 to 7) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
begin
  clk <= not clk after 5 ns when running;

  -- register 4 always reads as register 2 plus one
  regfile : process (clk)
  begin
    if rising_edge(clk) and we = '1' then
      regs(addr) <= wdata;
    end if;
  end process;
  rdata <= std_logic_vector(unsigned(regs(2)) + 1) when addr = 4 else regs(addr);

  driver : process
    variable cmd : cmd_t;
    variable errors : natural := 0;
    variable l : line;
  begin
    for i in SCRIPT'range loop
      parse(SCRIPT(i), cmd);
      case cmd.op is
        when op_blank =>
          null;
        when op_write =>
          addr <= cmd.addr;
          wdata <= cmd.data;
          we <= '1';
          wait until rising_edge(clk);
          we <= '0';
        when op_expect =>
          addr <= cmd.addr;
          wait for 1 ns;
          if rdata /= cmd.data then
            errors := errors + 1;
            report "line " & integer'image(i) & ": reg " & integer'image(cmd.addr) & " is " & to_hstring(rdata) &
              ", expected " & to_hstring(cmd.data) severity error;
          end if;
        when op_wait =>
          for k in 1 to cmd.count loop
            wait until rising_edge(clk);
          end loop;
        when op_print =>
          write(l, "line " & integer'image(i) & " at " & time'image(now) & ": " & cmd.text(1 to cmd.text_len));
          writeline(output, l);
        when op_bad =>
          errors := errors + 1;
          report "line " & integer'image(i) & ": cannot run '" & cmd.text(1 to cmd.text_len) & "'" severity warning;
      end case;
    end loop;
    write(l, "script done, " & integer'image(errors) & " errors");
    writeline(output, l);
    running <= false;
    wait;
  end process;
end architecture;
