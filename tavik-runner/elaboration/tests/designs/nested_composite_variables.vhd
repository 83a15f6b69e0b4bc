-- Composite variables of a process read, assigned in parts and as a whole, and passed on as actuals from
-- subprograms declared in the process.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  type stats_t is record
    hits : natural;
    last : std_logic_vector(7 downto 0);
  end record;
  type int_arr is array (0 to 3) of integer;
  procedure bump(a : inout int_arr; i : natural) is begin a(i) := a(i) + 1; end;
  function sum(a : int_arr) return integer is
    variable s : integer := 0;
  begin
    for i in a'range loop s := s + a(i); end loop;
    return s;
  end function;
begin
  process
    variable hist : int_arr := (others => 0);
    variable stats : stats_t := (0, x"00");
    variable name : string(1 to 5) := "abcde";
    variable word : std_logic_vector(15 downto 0) := (others => '0');
    variable l : line;
    procedure record_value(v : std_logic_vector(7 downto 0)) is
      variable bucket : natural;
    begin
      bucket := to_integer(unsigned(v(1 downto 0)));
      hist(bucket) := hist(bucket) + 1;
      stats.hits := stats.hits + 1;
      stats.last := v;
      name(stats.hits) := 'X';
      word(15 downto 8) := word(7 downto 0);
      word(7 downto 0) := v;
      bump(hist, 3);
    end procedure;
    procedure show is
    begin
      write(l, string'("hist="));
      for i in hist'range loop
        write(l, hist(i));
        write(l, ' ');
      end loop;
      write(l, string'("hits=") & integer'image(stats.hits) & " last=" & to_hstring(stats.last) &
               " name=" & name & " word=" & to_hstring(word));
      writeline(output, l);
    end procedure;
    impure function total return integer is
    begin
      return sum(hist) + stats.hits;
    end function;
    procedure reset_all is
    begin
      hist := (others => 7);
      stats := (0, x"FF");
      name := "hello";
    end procedure;
  begin
    record_value(x"01");
    record_value(x"A2");
    record_value(x"F1");
    show;
    report "total " & integer'image(total);
    reset_all;
    show;
    report "total " & integer'image(total) & " first " & name(1 to 2) & " upper " & to_hstring(word(15 downto 8));
    wait;
  end process;
end;
