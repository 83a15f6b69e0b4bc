-- Fault injection by force and release in the bench's own hierarchy: a stuck-at fault forced on a
-- DUT input signal while its driver keeps running, a forced value on an intermediate signal that a
-- concurrent assignment drives, a release that hands the signal back to its drivers at the next
-- update, and a self-checking comparator that counts the cycles in which the DUT output differed
-- from a golden copy that was never forced.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity parity_gen is
  port (d : in std_logic_vector(7 downto 0); p : out std_logic);
end entity;

architecture rtl of parity_gen is
begin
  p <= xor d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal data, golden_data : std_logic_vector(7 downto 0) := (others => '0');
  signal mid : std_logic_vector(7 downto 0);
  signal p, golden_p : std_logic;
  signal count : unsigned(7 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 37;
    end if;
  end process;

  data <= std_logic_vector(count);
  golden_data <= std_logic_vector(count);
  mid <= data;
  dut : entity work.parity_gen port map (mid, p);
  golden : entity work.parity_gen port map (golden_data, golden_p);

  main : process
    variable diffs : natural := 0;
  begin
    for cycle in 1 to 16 loop
      wait until falling_edge(clk);
      if cycle = 4 then
        data <= force x"00";
        report "force data to 00 at " & time'image(now);
      elsif cycle = 7 then
        mid <= force x"FF";
        report "force mid to FF at " & time'image(now);
      elsif cycle = 10 then
        data <= release;
        report "release data at " & time'image(now);
      elsif cycle = 12 then
        mid <= release;
        report "release mid at " & time'image(now);
      end if;
      wait for 1 ns;
      if p /= golden_p then
        diffs := diffs + 1;
      end if;
      report "cycle " & integer'image(cycle) & " count " & to_hstring(count) & " data " & to_hstring(data) &
        " mid " & to_hstring(mid) & " p " & std_logic'image(p) & " golden " & std_logic'image(golden_p);
    end loop;
    report "cycles with a differing parity: " & integer'image(diffs);
    running <= false;
    wait;
  end process;
end architecture;
