-- static edge cases: null ranges, unevaluated branches, full case coverage
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity edges is
  generic (W : natural := 0; N : positive := 8);
  port (v : in std_logic_vector(N - 1 downto 0); s : in std_logic;
        k_in : in integer range 0 to 3; y : out std_logic_vector(N - 1 downto 0);
        e : out std_logic_vector(W - 1 downto 0));
end entity;

architecture a of edges is
  type color_t is (red, green, blue, black);
  subtype rgb_t is color_t range red to blue;
  constant NULL_VEC : std_logic_vector(W - 1 downto 0) := (others => '0');
  constant NULL_AGG : std_logic_vector(W - 1 downto 0) := (W - 1 downto 0 => '1');
  signal col : rgb_t := red;
begin
  e <= NULL_VEC;
  wide_g : if N > 16 generate
    constant c : std_logic_vector(15 downto 0) := v(15 downto 0);
  begin
    y <= v(N - 1 downto 16) & c;
  end generate;
  narrow_g : if N <= 16 generate
    y <= v;
  end generate;

  process (all)
    variable n : integer;
    variable k : integer range 0 to 3;
    variable x : std_logic_vector(9 downto 0);
    variable nul : std_logic_vector(3 downto 0);
    variable u : unsigned(W - 1 downto 0);
  begin
    n := 0;
    if false then
      x := v(9 downto 0);
    end if;
    if N > 10 then
      x := v(9 downto 0);
    end if;
    nul := v(3 downto 0);
    x := (others => '0');
    x(v'length - 1 downto 0) := v;
    u := to_unsigned(0, W);
    k := k_in;
    case k is
      when 0 | 1 | 2 | 3 => n := k;
    end case;
    case n is
      when integer'low to -1 => n := 0;
      when 0 to 3 => null;
      when 4 to integer'high => n := 3;
    end case;
    case col is
      when red | green => n := n + 1;
      when blue => n := n + 2;
    end case;
    case s is
      when '0' | 'L' => n := n + 1;
      when '1' | 'H' => n := n + 2;
      when others => null;
    end case;
    for i in v'length - 1 downto v'length loop
      n := n + 1;
    end loop;
    if v(N - 1 downto N) = "" then
      n := n + 1;
    end if;
  end process;
end architecture;

entity edges_top is
end entity;

library ieee;
use ieee.std_logic_1164.all;
architecture a of edges_top is
  signal v, y : std_logic_vector(7 downto 0) := x"AB";
  signal e : std_logic_vector(-1 downto 0);
begin
  u : entity work.edges generic map (W => 0, N => 8) port map (v => v, s => '0', k_in => 2, y => y, e => e);
end architecture;
