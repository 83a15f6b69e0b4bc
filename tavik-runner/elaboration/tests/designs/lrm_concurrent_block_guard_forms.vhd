library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal d, q_reg : std_ulogic_vector(3 downto 0) := "0000";
  signal sel : std_ulogic_vector(1 downto 0) := "00";
  signal mux, cond, msel : std_ulogic;
  signal bus_line : std_logic bus;
  signal calls : natural := 0;
  signal en : boolean := false;

  procedure count_edges(signal c : in std_ulogic; signal n : inout natural) is
  begin
    if rising_edge(c) then
      n <= n + 1;
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns when now < 60 ns;

  -- concurrent conditional, selected and matching selected assignments
  cond <= '1' when sel = "11" else '0' when sel = "00" else 'X';
  with sel select mux <= d(0) when "00", d(1) when "01", d(2) when "10", d(3) when others;
  with sel select? msel <= '1' when "1-", '0' when others;

  -- concurrent procedure call, sensitive to its in signals
  count_edges(clk, calls);

  -- postponed concurrent assertion
  postponed assert not (cond = '1' and msel = '0') report "cond implies msel";

  -- a block with generics, ports, a guard and guarded assignments
  reg : block (rising_edge(clk) and en)
    generic (width : positive);
    generic map (width => 4);
    port (din : in std_ulogic_vector(width - 1 downto 0); dout : out std_ulogic_vector(width - 1 downto 0); drv : out std_logic bus);
    port map (din => d, dout => q_reg, drv => bus_line);
    disconnect drv : std_logic after 1 ns;
  begin
    dout <= guarded din;
    drv <= guarded din(0);
    assert width = dout'length;
  end block reg;

  stim : process
  begin
    d <= "1010";
    sel <= "01";
    wait for 1 ns;
    assert mux = '1' and cond = 'X' and msel = '0';
    sel <= "11";
    wait for 1 ns;
    assert mux = '1' and cond = '1' and msel = '1';
    sel <= "10";
    wait for 1 ns;
    assert mux = '0' and cond = 'X' and msel = '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    assert q_reg = "UUUU" report "guard false: the out port keeps its default";
    en <= true;
    wait until rising_edge(clk);
    wait for 1 ns;
    assert q_reg = "1010" and bus_line = '0' report "guarded update";
    d <= "0101";
    wait until rising_edge(clk);
    wait for 0 ns;
    assert q_reg = "0101" and bus_line = '1';
    wait until falling_edge(clk);
    wait for 2 ns;
    assert bus_line = 'Z' report "bus resolves to its default with no active driver: " & to_string(bus_line);
    report "blocks " & to_string(q_reg) & " calls=" & integer'image(calls) & " at " & time'image(now);
    wait for 40 ns;
    report "done calls=" & integer'image(calls);
    wait;
  end process;
end architecture sim;
