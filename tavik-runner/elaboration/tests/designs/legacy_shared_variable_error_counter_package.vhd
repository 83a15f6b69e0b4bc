-- The global error counter of old benches: a shared variable of an integer
-- type in a package (accepted with a warning in relaxed mode), bumped by
-- procedures from several processes, and read at the end by an impure
-- function; one checker uses the std_logic_arith comparisons.
library ieee;
use ieee.std_logic_1164.all;

package tb_util is
  shared variable errors : integer := 0;
  shared variable checks : natural := 0;
  procedure check(cond : boolean; msg : string);
  impure function summary return string;
end tb_util;

package body tb_util is
  procedure check(cond : boolean; msg : string) is
  begin
    checks := checks + 1;
    if not cond then
      errors := errors + 1;
      report "check failed: " & msg severity error;
    end if;
  end procedure;

  impure function summary return string is
  begin
    return integer'image(checks) & " checks, " & integer'image(errors) & " errors";
  end function;
end tb_util;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.tb_util.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal cnt : std_logic_vector(3 downto 0) := "0000";
  signal fin : std_logic_vector(1 downto 0) := "00";
begin
  clk <= not clk after 5 ns when fin /= "11";

  process (clk)
  begin
    if clk'event and clk = '1' then
      cnt <= cnt + 1;
    end if;
  end process;

  checker_a : process
  begin
    for i in 1 to 4 loop
      wait until clk'event and clk = '1';
      wait for 1 ns;
      check(conv_integer(cnt) = i, "cnt after edge " & integer'image(i));
    end loop;
    fin(0) <= '1';
    wait;
  end process;

  checker_b : process
  begin
    for i in 1 to 3 loop
      wait until clk'event and clk = '0';
      check(cnt < 3, "cnt below 3 on falling edge " & integer'image(i));
    end loop;
    fin(1) <= '1';
    wait;
  end process;

  final : process
  begin
    wait until fin = "11";
    report summary severity note;
    assert errors = 0 report "bench failed" severity failure;
    wait;
  end process;
end bench;
