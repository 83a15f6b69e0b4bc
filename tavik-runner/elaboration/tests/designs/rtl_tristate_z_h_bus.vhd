-- Shared std_logic_vector data bus with three tri-state drivers and a
-- weak pull-up ('H'); the bench reads the resolved value, converts it with
-- to_x01 and checks contention shows up as 'X'.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tri_driver is
  generic (VALUE : std_logic_vector(7 downto 0));
  port (oe : in std_logic; bus_io : inout std_logic_vector(7 downto 0); seen : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of tri_driver is
begin
  bus_io <= VALUE when oe = '1' else (others => 'Z');
  seen <= to_x01(bus_io);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal data : std_logic_vector(7 downto 0);
  signal oe : std_logic_vector(0 to 2) := "000";
  type seen_array is array (0 to 2) of std_logic_vector(7 downto 0);
  signal seen : seen_array;
  signal open_drain : std_logic;
begin
  data <= (others => 'H');
  d0 : entity work.tri_driver generic map (x"A5") port map (oe(0), data, seen(0));
  d1 : entity work.tri_driver generic map (x"0F") port map (oe(1), data, seen(1));
  d2 : entity work.tri_driver generic map (x"F0") port map (oe(2), data, seen(2));

  open_drain <= 'H';
  open_drain <= '0' when oe(2) = '1' else 'Z';
  open_drain <= 'L' when oe = "110" else 'Z';

  process
    procedure show (what : string) is
    begin
      report what & ": bus " & to_string(data) & " x01 " & to_string(seen(1)) & " od " & std_logic'image(open_drain)
        & " od01 " & std_logic'image(to_x01(open_drain));
    end procedure;
  begin
    wait for 1 ns;
    show("idle");
    oe <= "100";
    wait for 1 ns;
    show("driver 0");
    oe <= "010";
    wait for 1 ns;
    show("driver 1");
    oe <= "110";
    wait for 1 ns;
    show("contention 0+1");
    assert is_x(data) report "contention not visible" severity error;
    oe <= "001";
    wait for 1 ns;
    show("driver 2");
    oe <= "000";
    wait for 1 ns;
    show("released");
    assert data = "HHHHHHHH" and to_x01(data) = x"FF" severity error;
    wait;
  end process;
end architecture;
