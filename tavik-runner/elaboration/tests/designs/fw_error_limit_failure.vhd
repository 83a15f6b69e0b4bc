-- A checker library whose error budget ends the run: every check counts, a failed check reports
-- with its own severity, and the error that exceeds the limit escalates to severity failure.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package check_pkg is
  type checker_t is protected
    procedure set_limit(n : positive);
    procedure check(cond : boolean; msg : string; level : severity_level := error);
    procedure check_equal(got, expected : integer; msg : string := "");
    procedure check_equal(got, expected : std_logic_vector; msg : string := "");
    procedure check_equal(got, expected : time; tolerance : time := 0 ns; msg : string := "");
    impure function checks return natural;
    impure function failures(level : severity_level := error) return natural;
  end protected;
end package;

package body check_pkg is
  type tally_t is array (severity_level) of natural;

  type checker_t is protected body
    variable limit : positive := 3;
    variable total : natural := 0;
    variable tally : tally_t := (others => 0);

    procedure set_limit(n : positive) is
    begin
      limit := n;
    end procedure;

    procedure check(cond : boolean; msg : string; level : severity_level := error) is
    begin
      total := total + 1;
      if cond then
        return;
      end if;
      tally(level) := tally(level) + 1;
      if level >= error and tally(error) + tally(failure) > limit then
        report "error limit " & integer'image(limit) & " exceeded at check " & integer'image(total) & ": " & msg
          severity failure;
      else
        report "check " & integer'image(total) & " failed: " & msg severity level;
      end if;
    end procedure;

    procedure check_equal(got, expected : integer; msg : string := "") is
    begin
      check(got = expected, msg & " got " & integer'image(got) & ", expected " & integer'image(expected));
    end procedure;

    procedure check_equal(got, expected : std_logic_vector; msg : string := "") is
    begin
      check(got = expected, msg & " got " & to_hstring(got) & ", expected " & to_hstring(expected));
    end procedure;

    procedure check_equal(got, expected : time; tolerance : time := 0 ns; msg : string := "") is
    begin
      check(abs (got - expected) <= tolerance,
            msg & " got " & time'image(got) & ", expected " & time'image(expected) & " +- " & time'image(tolerance));
    end procedure;

    impure function checks return natural is
    begin
      return total;
    end function;

    impure function failures(level : severity_level := error) return natural is
    begin
      return tally(level);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable chk : checker_t;
  signal clk : std_logic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
  signal last_edge : time := 0 ns;
begin
  clk <= not clk after 5 ns;

  -- a counter that skips 9
  counter : process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 2 when count = 8 else count + 1;
      last_edge <= now;
    end if;
  end process;

  bench : process
    variable expected : natural := 0;
  begin
    chk.set_limit(2);
    for i in 1 to 14 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      expected := (expected + 1) mod 16;
      chk.check_equal(to_integer(count), expected, "count after edge " & integer'image(i));
      chk.check_equal(last_edge, now - 1 ns, 100 ps, "edge time");
      chk.check(count /= 0, "counter wrapped", warning);
      chk.check_equal(std_logic_vector(count(1 downto 0)), std_logic_vector(to_unsigned(expected mod 4, 2)), "low bits");
    end loop;
    report "never reached" severity note;
    wait;
  end process;
end architecture;
