-- Shift registers and buffers whose array types take their index subtypes
-- from generics, shifted by concatenation: array & element, element &
-- array and array & array, ascending and descending, and a concatenation
-- whose bounds leave the index subtype, which stops the simulation.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity shifter is
  generic (N : positive := 4);
  port (clk : in std_logic; d : in std_logic; q : out std_logic_vector(N - 1 downto 0));
end entity;
architecture rtl of shifter is
  subtype idx_t is natural range 0 to N - 1;
  type taps_t is array (idx_t) of std_logic;
  type words_t is array (natural range 0 to N - 1) of integer;
  signal taps : taps_t := (others => '0');
  signal words : words_t := (others => 0);
  function weight(k : natural) return natural is
    variable acc : integer range 0 to 4 * k := 0;
    subtype small is integer range 0 to k;
    variable s : small := k;
  begin
    for i in 1 to k loop
      acc := acc + 2;
    end loop;
    return acc + s;
  end function;
begin
  process (clk)
    variable next_taps : taps_t;
  begin
    if rising_edge(clk) then
      next_taps := taps(1 to N - 1) & d;
      taps <= next_taps;
      words <= words(1 to N - 1) & weight(N);
    end if;
  end process;
  g : for i in idx_t generate
    q(i) <= taps(i);
  end generate;
end architecture;

entity cat is
  generic (N : positive := 4; OVERFLOW : boolean := false);
end entity;
architecture a of cat is
  subtype idx_t is natural range 2 to N + 1;
  type up_t is array (idx_t) of bit;
  type down_t is array (N - 1 downto 0) of bit;
  type buf_t is array (idx_t range <>) of integer;
begin
  process
    variable u : up_t := (others => '0');
    variable d : down_t := (others => '0');
    variable b : buf_t(2 to 3) := (7, 8);
    variable longer : buf_t(2 to 5);
  begin
    if OVERFLOW then
      wait for 60 ns;
    end if;
    u := '1' & u(2 to N);
    report to_string(u) & " " & integer'image(u'left);
    u := u(3 to N + 1) & '1';
    report to_string(u);
    d := '1' & d(N - 1 downto 1);
    d := d(N - 2 downto 0) & '1';
    report to_string(d) & " " & integer'image(d'left);
    longer := b & b;
    report integer'image(longer(5));
    if OVERFLOW then
      longer := 1 & longer;
      report "not reached";
    end if;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal d : std_logic := '1';
  signal q4 : std_logic_vector(3 downto 0);
  signal q6 : std_logic_vector(5 downto 0);
begin
  clk <= not clk after 5 ns when now < 100 ns;
  u4 : entity work.shifter generic map (4) port map (clk, d, q4);
  u6 : entity work.shifter generic map (6) port map (clk, d, q6);
  c4 : entity work.cat generic map (4);
  process
  begin
    wait for 22 ns;
    d <= '0';
    wait for 30 ns;
    report to_string(q4) & " " & to_string(q6);
    wait for 1 ns;
    assert q4 = "0001" and q6 = "000110" severity error;
    wait;
  end process;
  late : block
    component cat
      generic (N : positive := 4; OVERFLOW : boolean := false);
    end component;
  begin
    g : if true generate
      c3 : cat generic map (3, true);
    end generate;
  end block;
end architecture;
