library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package cov_pkg is
  type bin_t is record
    lo, hi : integer;
    hits : natural;
  end record;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_ptr is access bin_array_t;
  type cover_t is protected
    procedure add_bins(lo, hi, count : integer);
    procedure sample(v : integer);
    impure function coverage return real;
    impure function is_covered return boolean;
    procedure dump(name : string);
  end protected;
end package;
package body cov_pkg is
  type cover_t is protected body
    variable bins : bin_ptr := null;
    variable illegal : natural := 0;
    procedure add_bins(lo, hi, count : integer) is
      variable old : bin_ptr := bins;
      variable n : natural := 0;
      variable width : integer := (hi - lo + 1) / count;
    begin
      if old /= null then n := old'length; end if;
      bins := new bin_array_t(0 to n + count - 1);
      if old /= null then bins(0 to n - 1) := old.all; deallocate(old); end if;
      for k in 0 to count - 1 loop
        bins(n + k) := (lo + k * width, lo + (k + 1) * width - 1, 0);
      end loop;
    end procedure;
    procedure sample(v : integer) is
    begin
      for k in bins'range loop
        if v >= bins(k).lo and v <= bins(k).hi then
          bins(k).hits := bins(k).hits + 1;
          return;
        end if;
      end loop;
      illegal := illegal + 1;
    end procedure;
    impure function coverage return real is
      variable c : natural := 0;
    begin
      for k in bins'range loop
        if bins(k).hits > 0 then c := c + 1; end if;
      end loop;
      return 100.0 * real(c) / real(bins'length);
    end function;
    impure function is_covered return boolean is begin return coverage >= 100.0; end function;
    procedure dump(name : string) is
    begin
      for k in bins'range loop
        report name & " bin [" & integer'image(bins(k).lo) & ":" & integer'image(bins(k).hi) & "] " & integer'image(bins(k).hits);
      end loop;
      report name & " outside " & integer'image(illegal) & " coverage " & real'image(coverage);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cov_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable cov : cover_t;
  signal value : integer := 0;
  signal clk : std_logic := '0';
begin
  clk <= not clk after 2 ns;
  monitor : process (clk)
  begin
    if rising_edge(clk) then cov.sample(value); end if;
  end process;
  process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable n : natural := 0;
  begin
    cov.add_bins(0, 63, 4);
    cov.add_bins(64, 255, 3);
    while not cov.is_covered loop
      uniform(s1, s2, r);
      value <= integer(trunc(r * 300.0));
      wait until falling_edge(clk);
      n := n + 1;
    end loop;
    cov.dump("value");
    report "covered after " & integer'image(n) & " samples at " & time'image(now);
    std.env.stop(0);
  end process;
end architecture;
