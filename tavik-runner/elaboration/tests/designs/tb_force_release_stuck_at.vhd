-- Fault injection from the test bench: forcing a DUT's output and an internal signal stuck at a
-- value, checking that a parity checker notices, then releasing and checking recovery.
library ieee;
use ieee.std_logic_1164.all;

entity parity_gen is
  port (d : in std_logic_vector(7 downto 0); p : out std_logic);
end entity parity_gen;

architecture rtl of parity_gen is
begin
  p <= xor d;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal d      : std_logic_vector(7 downto 0) := (others => '0');
  signal p      : std_logic;
  signal errors : natural := 0;
  signal check_en : boolean := false;
begin
  dut : entity work.parity_gen port map (d => d, p => p);

  checker : process (d, p, check_en)
  begin
    if check_en then
      if p /= (xor d) then
        report "parity mismatch for " & to_hstring(d) & ": p=" & std_logic'image(p) severity warning;
      end if;
    end if;
  end process;

  count : process
  begin
    wait on p, d;
    wait for 0 ns;
    if check_en and p /= (xor d) then
      errors <= errors + 1;
    end if;
  end process;

  stimulus : process
  begin
    check_en <= true;
    for i in 0 to 3 loop
      d <= std_logic_vector(to_unsigned((i * 37) mod 256, 8));
      wait for 10 ns;
    end loop;
    p <= force '0';
    report "p forced to 0";
    for i in 4 to 7 loop
      d <= std_logic_vector(to_unsigned((i * 37) mod 256, 8));
      wait for 10 ns;
    end loop;
    p <= release;
    wait for 1 ns;
    report "p released: " & std_logic'image(p) & " for " & to_hstring(d);
    d <= force x"01";
    wait for 10 ns;
    report "d forced, p = " & std_logic'image(p);
    d <= x"03";
    wait for 10 ns;
    report "d assigned while forced: " & to_hstring(d);
    d <= release;
    wait for 10 ns;
    report "d released: " & to_hstring(d) & ", p = " & std_logic'image(p);
    check_en <= false;
    wait for 1 ns;
    report "parity errors seen: " & integer'image(errors);
    wait;
  end process;
end architecture sim;
