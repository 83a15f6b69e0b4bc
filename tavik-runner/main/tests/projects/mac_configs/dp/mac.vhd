library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dp_pkg.all;

-- Multiply and accumulate into a register four bits wider than the product.
entity mac is
  generic (W : positive := 8);
  port (
    clk, clr : in std_logic;
    a, b     : in unsigned(W - 1 downto 0);
    acc      : out unsigned(2 * W + 3 downto 0));
end entity;

architecture struct of mac is
  signal product : unsigned(2 * W - 1 downto 0);
  signal sum, acc_r : unsigned(2 * W + 3 downto 0) := (others => '0');
  signal carry : std_logic;
begin
  mul : multiplier generic map (W => W) port map (a => a, b => b, p => product);
  add : adder generic map (W => 2 * W + 4)
    port map (a => acc_r, b => resize(product, 2 * W + 4), cin => '0', s => sum, cout => carry);
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        acc_r <= (others => '0');
      else
        acc_r <= sum;
      end if;
    end if;
  end process;
  acc <= acc_r;
end architecture;
