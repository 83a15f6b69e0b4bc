library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  procedure expect_eq(got, want : unsigned; what : string);
  procedure end_test(errors : natural);
end package;

package body check_pkg is
  procedure expect_eq(got, want : unsigned; what : string) is
  begin
    assert got = want
      report what & ": " & to_hstring(got) & " /= " & to_hstring(want) & " (" & integer'image(got'length) & " bits)"
      severity error;
  end procedure;
  procedure end_test(errors : natural) is
  begin
    report "ending with " & integer'image(errors) & " errors at " & to_string(now, ns);
    if errors = 0 then
      std.env.finish;
    else
      std.env.stop(errors);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
  generic (INJECT : natural := 0);
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal acc : unsigned(11 downto 0) := (others => '0');
  signal cnt : natural := 0;
  type hist_t is array (natural range <>) of unsigned(11 downto 0);
  signal hist : hist_t(0 to 3) := (others => (others => '0'));
begin
  clk <= not clk after 5 ns;   -- free running: only finish or stop ends the run

  process (clk)
  begin
    if rising_edge(clk) then
      acc <= acc + cnt * 3 + INJECT;
      cnt <= cnt + 1;
      hist <= acc & hist(0 to 2);
    end if;
  end process;

  assert cnt < 100 report "runaway" severity failure;

  check : process
    variable errors : natural := 0;
    variable want : unsigned(11 downto 0) := (others => '0');
  begin
    for k in 0 to 9 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      want := want + (k * 3);
      if acc /= want then
        errors := errors + 1;
      end if;
      expect_eq(acc, want, "acc after " & integer'image(k + 1));
    end loop;
    expect_eq(hist(3), to_unsigned(63, 12), "history");
    end_test(errors);
    report "after the end" severity failure;
    wait;
  end process;
end architecture;
