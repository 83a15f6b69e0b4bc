-- External names of composite signals used directly in expressions, slices and waits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  port (clk : in std_logic; q : out unsigned(3 downto 0));
end entity;
architecture rtl of counter is
  signal r : unsigned(3 downto 0) := "0000";
  type rec_t is record a : integer; b : std_logic_vector(1 downto 0); end record;
  signal rec : rec_t := (3, "10");
begin
  q <= r;
  process (clk) begin
    if rising_edge(clk) then r <= r + 1; end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal q : unsigned(3 downto 0);
begin
  dut : entity work.counter port map (clk, q);
  process
  begin
    for i in 1 to 5 loop
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end loop;
    assert <<signal .tb.dut.r : unsigned(3 downto 0)>> = q report "external differs";
    report "ext=" & to_string(<<signal dut.r : unsigned(3 downto 0)>>);
    report "bit=" & std_logic'image(<<signal dut.r : unsigned(3 downto 0)>>(0));
    report "slice=" & to_string(<<signal dut.r : unsigned(3 downto 0)>>(2 downto 1));
    clk <= '1';
    wait on <<signal dut.r : unsigned(3 downto 0)>>;
    report "changed to " & to_string(<<signal dut.r : unsigned(3 downto 0)>>) & " at " & time'image(now);
    wait;
  end process;
end architecture;
