library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A loadable down counter that flags when it reaches zero.
entity down_counter is
  generic (W : positive := 8);
  port (clk, load : in std_logic; value : in unsigned(W - 1 downto 0);
        count : out unsigned(W - 1 downto 0); zero : out std_logic);
end entity;

architecture rtl of down_counter is
  signal q : unsigned(W - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        q <= value;
      elsif q /= 0 then
        q <= q - 1;
      end if;
    end if;
  end process;
  count <= q;
  zero <= '1' when q = 0 else '0';
end architecture;
