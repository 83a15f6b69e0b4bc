library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

-- Sums N pairs in a tree of swappers, recursively instantiating itself.
entity reducer is
  generic (N : positive);
  port (i : in pair_array(0 to N - 1); total : out unsigned(width_for(N) + 4 downto 0));
end entity reducer;

architecture rec of reducer is
begin
  leaf : if N = 1 generate
    signal s : unsigned(4 downto 0);
  begin
    sw : entity work.swapper port map (i => i(0), o => open, sum => s);
    total <= resize(s, total'length);
  else split : generate
    constant H : positive := N / 2;
    signal a : unsigned(width_for(H) + 4 downto 0);
    signal b : unsigned(width_for(N - H) + 4 downto 0);
  begin
    left : entity work.reducer generic map (N => H) port map (i => i(0 to H - 1), total => a);
    right : entity work.reducer generic map (N => N - H) port map (i => i(H to N - 1), total => b);
    total <= resize(a, total'length) + b;
  end generate;
end architecture rec;
