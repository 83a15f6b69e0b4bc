-- A deferred constant of an unconstrained std_logic_vector completed in the package body sizes the ports
-- and the generic defaults of a scrambler (generics whose subtypes depend on an earlier generic), and a
-- substitution table is returned by a function sized by its arguments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package keys is
  constant KEY : std_logic_vector;
  constant ROUNDS : natural;
  type word_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant SBOX : word_array;
  function make_sbox(n : positive; seed : natural) return word_array;
end package;

package body keys is
  function make_sbox(n : positive; seed : natural) return word_array is
    variable r : word_array(0 to n - 1);
    variable x : natural := seed;
  begin
    for i in r'range loop
      x := (x * 75 + 74) mod 257;
      r(i) := std_logic_vector(to_unsigned(x mod 256, 8));
    end loop;
    return r;
  end function;
  constant KEY : std_logic_vector := x"3C_A5_96";
  constant ROUNDS : natural := KEY'length / 8 + 1;
  constant SBOX : word_array := make_sbox(16, 7);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.keys.all;

entity scrambler is
  generic (
    N : positive := KEY'length;
    SEED : std_logic_vector(N - 1 downto 0) := (others => '1');
    TAPS : std_logic_vector(N - 1 downto 0) := KEY;
    STAGES : natural := ROUNDS * 2);
  port (
    clk : in std_logic;
    load : in std_logic;
    state : out std_logic_vector(N - 1 downto 0);
    key_out : out std_logic_vector(KEY'range);
    stage_cnt : out natural range 0 to STAGES);
end entity;

architecture rtl of scrambler is
  signal s : std_logic_vector(N - 1 downto 0) := SEED;
  signal c : natural range 0 to STAGES := 0;
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if load = '1' then
        s <= SEED;
        c <= 0;
      else
        fb := xor (s and TAPS);
        s <= s(N - 2 downto 0) & fb;
        if c = STAGES then c <= 0; else c <= c + 1; end if;
      end if;
    end if;
  end process;
  state <= s;
  key_out <= KEY;
  stage_cnt <= c;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.keys.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, load : std_logic := '0';
  signal st1 : std_logic_vector(KEY'length - 1 downto 0);
  signal k1, k2 : std_logic_vector(KEY'range);
  signal c1 : natural;
  signal st2 : std_logic_vector(7 downto 0);
  signal c2 : natural;
  signal table : word_array(SBOX'range) := SBOX;
begin
  u1 : entity work.scrambler port map (clk, load, st1, k1, c1);
  u2 : entity work.scrambler
    generic map (N => 8, SEED => x"81", TAPS => "10111000", STAGES => 3)
    port map (clk => clk, load => load, state => st2, key_out => k2, stage_cnt => c2);
  clk <= not clk after 5 ns;
  process
  begin
    report "KEY'length=" & integer'image(KEY'length) & " KEY'left=" & integer'image(KEY'left)
      & " ascending=" & boolean'image(KEY'ascending) & " rounds=" & integer'image(ROUNDS);
    for i in table'range loop
      report "sbox(" & integer'image(i) & ")=" & to_hstring(table(i));
    end loop;
    load <= '1';
    wait until rising_edge(clk);
    load <= '0';
    for i in 1 to 10 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report to_hstring(st1) & " " & integer'image(c1) & " " & to_hstring(st2) & " " & integer'image(c2);
    end loop;
    assert k1 = x"3CA596" report "key" severity error;
    report "k2 " & to_string(k2);
    std.env.finish;
  end process;
end architecture;
