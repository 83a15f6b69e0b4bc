-- Generate instances whose out ports are associated with elements, record fields and slices of signals.
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  generic (k : natural);
  port (q : out std_logic; n : out bit_vector(1 downto 0); f : out integer);
end entity;
architecture a of cell is
begin
  q <= '1' when k mod 2 = 0 else 'Z';
  n <= "10" when k mod 2 = 0 else "01";
  f <= k * k;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 8;
  type pair is record
    value : integer;
    flag : bit;
  end record;
  type pairs is array (0 to N - 1) of pair;
  signal v : std_logic_vector(N - 1 downto 0) := (others => 'L');
  signal s : bit_vector(0 to 2 * N - 1);
  signal p : pairs;
begin
  g : for i in 0 to N - 1 generate
    u : entity work.cell
      generic map (k => i)
      port map (q => v(i), n => s(2 * i to 2 * i + 1), f => p(i).value);
    p(i).flag <= '1' when i > 3 else '0';
  end generate;
  v <= (others => 'L');
  process
  begin
    wait for 1 ns;
    report "v " & to_string(v) & " s " & to_string(s);
    report "p " & integer'image(p(0).value) & " " & integer'image(p(3).value) & " " &
      integer'image(p(N - 1).value) & " " & bit'image(p(2).flag) & bit'image(p(5).flag);
    wait;
  end process;
end architecture;
