library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity add_tree is
  generic (N : positive; W : positive);
  port (clk : in std_logic; d : in std_logic_vector(N * W - 1 downto 0); s : out unsigned);
end entity;
architecture rec of add_tree is
  constant NL : positive := (N + 1) / 2;
begin
  leaf : if N = 1 generate
    s <= resize(unsigned(d), s'length) when rising_edge(clk);
  end generate;
  two : if N = 2 generate
    s <= resize(unsigned(d(W - 1 downto 0)), s'length) + resize(unsigned(d(2 * W - 1 downto W)), s'length) when rising_edge(clk);
  end generate;
  split : if N > 2 generate
    signal sl, sr : unsigned(s'range);
  begin
    l : entity work.add_tree generic map (N => NL, W => W) port map (clk, d(NL * W - 1 downto 0), sl);
    r : entity work.add_tree generic map (N => N - NL, W => W) port map (clk => clk, d => d(N * W - 1 downto NL * W), s => sr);
    s <= sl + sr when rising_edge(clk);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  constant N : positive := 8;
  constant W : positive := 6;
  signal clk : std_logic := '0';
  signal d : std_logic_vector(N * W - 1 downto 0) := (others => '0');
  signal s : unsigned(9 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  t : entity work.add_tree generic map (N, W) port map (clk, d, s);
  process
    type hist_t is array (0 to 7) of natural;
    variable exp : hist_t := (others => 0);
    variable sum, errs : natural := 0;
    constant LAT : natural := 3;
  begin
    for i in 0 to 299 loop
      sum := 0;
      for k in 0 to N - 1 loop
        d(k * W + W - 1 downto k * W) <= std_logic_vector(to_unsigned((i * (k + 3) + k) mod 64, W));
        sum := sum + (i * (k + 3) + k) mod 64;
      end loop;
      exp(i mod 8) := sum;
      wait until rising_edge(clk);
      wait for 1 ns;
      if i >= LAT and to_integer(s) /= exp((i - LAT + 1) mod 8) then
        errs := errs + 1;
      end if;
    end loop;
    report "tree of " & integer'image(N) & " inputs, last sum " & integer'image(to_integer(s)) & " errors " & integer'image(errs);
    stop <= true;
    wait;
  end process;
end architecture;
