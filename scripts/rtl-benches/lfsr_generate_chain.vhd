-- A chain of N 16-bit LFSR cells made by for-generate, each shifting every clock, with a shift register of
-- one flip-flop per cell between them.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity lfsr_cell is
  generic (SEED : std_logic_vector(15 downto 0));
  port (clk, rst, en : in std_logic; sin : in std_logic; q : out std_logic_vector(15 downto 0));
end entity;
architecture rtl of lfsr_cell is
  signal r : std_logic_vector(15 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= SEED;
      elsif en = '1' then r <= r(14 downto 0) & (r(15) xor r(13) xor r(12) xor r(10) xor sin);
      end if;
    end if;
  end process;
  q <= r;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 50000; N : natural := 48); end entity;
architecture sim of tb is
  signal clk, rst, en : std_logic := '0';
  type q_arr is array (0 to N) of std_logic_vector(15 downto 0);
  signal q : q_arr;
  signal sh : std_logic_vector(0 to N) := (others => '0');
begin
  sh(0) <= q(N)(15);
  g : for i in 1 to N generate
    c : entity work.lfsr_cell generic map (SEED => x"ACE1" xor std_logic_vector(to_unsigned(i, 16)))
      port map (clk, rst, en, sh(i-1), q(i));
    sr : process (clk) begin
      if rising_edge(clk) then if rst = '1' then sh(i) <= '0'; else sh(i) <= q(i)(0) xor sh(i-1); end if; end if;
    end process;
  end generate;
  q(0) <= (others => '0');
  clk <= not clk after 5 ns;
  process
    variable x : std_logic_vector(15 downto 0) := (others => '0');
  begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0'; en <= '1';
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      x := x xor q(N);
    end loop;
    report "x " & to_hstring(x);
    std.env.finish;
  end process;
end architecture;
