library ieee; use ieee.std_logic_1164.all;
entity dut is port (clk : in std_logic); end entity;
architecture a of dut is
  signal count : integer := 0;
  signal rv : std_logic_vector(1 downto 0) := "00";
begin
  process (clk) begin if rising_edge(clk) then count <= count + 1; rv <= not rv; end if; end process;
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
begin
  u: entity work.dut port map (clk => clk);
  clk <= not clk after 5 ns when now < 60 ns;
  process
    alias ucount is <<signal .tb.u.count : integer>>;
    alias uclk is <<signal .tb.u.clk : std_logic>>;
    alias urv is <<signal .tb.u.rv : std_logic_vector(1 downto 0)>>;
  begin
    wait until rising_edge(uclk) and ucount = 2;
    report "count " & integer'image(ucount) & " at " & time'image(now);
    wait until falling_edge(<<signal .tb.u.clk : std_logic>>);
    report "fall at " & time'image(now);
    wait until rising_edge(urv(0));
    report "rv0 rose at " & time'image(now);
    wait;
  end process;
end architecture;
