-- numeric_std relations where the kernel evaluates them: wait until on unsigned and signed comparisons,
-- a process(all) computing with numeric_std calls, a concurrent matching relation driving a std_ulogic
-- flag, a condition operator on it, and a guarded wait with a timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : std_ulogic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
  signal level : signed(4 downto 0) := to_signed(-4, 5);
  signal wide, sum : unsigned(5 downto 0);
  signal match, parity : std_ulogic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
      level <= level + 3;
    end if;
  end process;
  match <= count ?= "1-1-";
  combine : process (all)
  begin
    wide <= resize(count, 6) + unsigned(abs resize(level, 6));
    parity <= xor std_ulogic_vector(count);
  end process;
  sum <= wide + 1 when ??match else wide;

  process
  begin
    wait until count = 5;
    report "count " & to_string(count) & " at " & time'image(now);
    wait until level > 6;
    report "level " & integer'image(to_integer(level)) & " at " & time'image(now);
    wait until ??match;
    report "match " & to_string(count) & " sum " & integer'image(to_integer(sum)) & " wide "
      & integer'image(to_integer(wide)) & " parity " & std_ulogic'image(parity);
    wait until level < 0 for 100 ns;
    report "wrapped " & integer'image(to_integer(level)) & " at " & time'image(now);
    wait until count ?= "0000" for 30 ns;
    report "timeout " & to_string(count) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
