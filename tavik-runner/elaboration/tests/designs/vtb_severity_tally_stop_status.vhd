-- A check library that counts its checks per severity in a protected tally, prints a summary table at
-- the end and stops with a status that says whether errors were seen; a failure-level check is counted
-- but does not stop the run because the tally reports it at note level.
library ieee;
use ieee.std_logic_1164.all;

package check_pkg is
  type tally_t is protected
    procedure count(level : severity_level);
    impure function get(level : severity_level) return natural;
    impure function total return natural;
  end protected;
  procedure check(cond : boolean; msg : string; level : severity_level := error);
  procedure check_equal(got, expected : std_logic_vector; msg : string);
  procedure summary;
  shared variable tally : tally_t;
end package;

package body check_pkg is
  type tally_t is protected body
    type counts_t is array (severity_level) of natural;
    variable counts : counts_t := (others => 0);
    procedure count(level : severity_level) is
    begin
      counts(level) := counts(level) + 1;
    end procedure;
    impure function get(level : severity_level) return natural is
    begin
      return counts(level);
    end function;
    impure function total return natural is
      variable n : natural := 0;
    begin
      for l in counts'range loop
        n := n + counts(l);
      end loop;
      return n;
    end function;
  end protected body;

  procedure check(cond : boolean; msg : string; level : severity_level := error) is
  begin
    if not cond then
      tally.count(level);
      if level = failure then
        report "[" & severity_level'image(level) & "] " & msg severity note;
      else
        report "[" & severity_level'image(level) & "] " & msg severity level;
      end if;
    end if;
  end procedure;

  procedure check_equal(got, expected : std_logic_vector; msg : string) is
  begin
    check(got = expected, msg & ": got " & to_string(got) & " expected " & to_string(expected));
  end procedure;

  procedure summary is
    function pad(s : string; width : positive) return string is
      variable r : string(1 to width) := (others => ' ');
    begin
      r(width - s'length + 1 to width) := s;
      return r;
    end function;
  begin
    for l in severity_level loop
      report pad(severity_level'image(l), 8) & " |" & pad(integer'image(tally.get(l)), 4);
    end loop;
    report "   total |" & pad(integer'image(tally.total), 4);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : std_logic_vector(3 downto 0) := "0000";
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      -- A seeded fault: the Johnson counter skips the all-ones state.
      count <= "1110" when count = "0111" else std_logic_vector'(count(2 downto 0) & not count(3));
    end if;
  end process;

  checker : process
    variable expected : std_logic_vector(3 downto 0) := "0000";
  begin
    for i in 1 to 8 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      expected := expected(2 downto 0) & not expected(3);
      check_equal(count, expected, "johnson step " & integer'image(i));
    end loop;
    check(count(0) = '0', "low bit clear after eight steps", warning);
    check(count = "0000", "counter back at zero", failure);
    check(false, "one note for the table", note);
    summary;
    if tally.get(error) + tally.get(failure) > 0 then
      std.env.stop(2);
    end if;
    std.env.stop(0);
    wait;
  end process;
end architecture;
