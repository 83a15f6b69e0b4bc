library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (
    CLK_PERIOD : time := 10 ns;
    DUTY       : real := 0.5;
    TEST_NAME  : string := "default";
    VERBOSE    : boolean := false;
    CYCLES     : positive := 3);
end entity;

architecture sim of tb is
  constant HIGH_TIME : time := CLK_PERIOD * DUTY;
  signal clk : std_logic := '0';
  signal edges : natural := 0;
begin
  clkgen : process
  begin
    for i in 1 to CYCLES loop
      clk <= '1';
      wait for HIGH_TIME;
      clk <= '0';
      wait for CLK_PERIOD - HIGH_TIME;
    end loop;
    wait;
  end process;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      edges <= edges + 1;
      if VERBOSE then
        report TEST_NAME & ": edge at " & time'image(now);
      end if;
    end if;
  end process;

  summary : process
  begin
    report "test " & TEST_NAME & " period " & time'image(CLK_PERIOD) & " duty " & real'image(DUTY) & " high " & time'image(HIGH_TIME) & " verbose " & boolean'image(VERBOSE);
    wait for CLK_PERIOD * CYCLES;
    report TEST_NAME & " counted " & integer'image(edges) & " edges, name length " & integer'image(TEST_NAME'length);
    assert edges = CYCLES report "edge count" severity error;
    wait;
  end process;
end architecture;
