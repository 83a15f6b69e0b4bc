-- Configuration specifications binding a component whose ports are named and ordered apart from the
-- entity's: type conversions on both sides and a constant actual for an entity port the component lacks.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity adder is generic (W : positive := 4); port (x, y : in unsigned(W - 1 downto 0); cin : in std_logic := '0'; s : out unsigned(W - 1 downto 0); cout : out std_logic); end;
architecture rtl of adder is
  signal t : unsigned(W downto 0);
begin
  t <= ('0' & x) + ('0' & y) + unsigned'(0 => cin);
  s <= t(W - 1 downto 0); cout <= t(W);
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture s of tb is
  component add_c is generic (WIDTH : positive); port (sum : out std_logic_vector(WIDTH - 1 downto 0); a, b : in std_logic_vector(WIDTH - 1 downto 0); carry : out std_logic); end component;
  for u0 : add_c use entity work.adder generic map (W => WIDTH) port map (x => unsigned(a), y => unsigned(b), std_logic_vector(s) => sum, cout => carry);
  for others : add_c use entity work.adder generic map (W => WIDTH) port map (x => unsigned(b), y => unsigned(a), cin => '1', std_logic_vector(s) => sum, cout => carry);
  signal a, b, s0, s1 : std_logic_vector(7 downto 0); signal c0, c1 : std_logic;
begin
  u0 : add_c generic map (8) port map (s0, a, b, c0);
  u1 : add_c generic map (WIDTH => 8) port map (a => a, b => b, sum => s1, carry => c1);
  process begin
    a <= x"F0"; b <= x"0F"; wait for 1 ns;
    report "s0=" & to_hstring(s0) & " c0=" & std_logic'image(c0) & " s1=" & to_hstring(s1) & " c1=" & std_logic'image(c1);
    a <= x"80"; b <= x"81"; wait for 1 ns;
    report "s0=" & to_hstring(s0) & " c0=" & std_logic'image(c0) & " s1=" & to_hstring(s1) & " c1=" & std_logic'image(c1);
    wait;
  end process;
end;
