-- A generic pipeline stage over a generic type with a generic function to show its values,
-- instanced in a for generate for integers and for records, both stages checked by a bench.
library ieee;
use ieee.std_logic_1164.all;

entity stage is
  generic (
    type T;
    INIT : T;
    function image (x : T) return string;
    TAG : string);
  port (clk : in std_logic; d : in T; q : out T := INIT);
end entity stage;

architecture rtl of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
      report TAG & " takes " & image(d);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type pair_t is record
    a : integer;
    b : character;
  end record;
  type pairs_t is array (natural range <>) of pair_t;
  function show (p : pair_t) return string is
  begin
    return "(" & integer'image(p.a) & "," & p.b & ")";
  end function;
  function show (i : integer) return string is
  begin
    return integer'image(i);
  end function;
  constant N : positive := 3;
  type ints_t is array (natural range <>) of integer;
  signal clk : std_logic := '0';
  signal ints : ints_t(0 to N) := (others => 0);
  signal pairs : pairs_t(0 to N) := (others => (0, '-'));
begin
  chain : for i in 1 to N generate
    si : entity work.stage
      generic map (T => integer, INIT => 0, image => show, TAG => "int" & integer'image(i))
      port map (clk, ints(i - 1), ints(i));
    sp : entity work.stage
      generic map (T => pair_t, INIT => (0, '-'), image => show, TAG => "pair" & integer'image(i))
      port map (clk => clk, d => pairs(i - 1), q => pairs(i));
  end generate;

  process
  begin
    for t in 1 to 4 loop
      ints(0) <= t * 7;
      pairs(0) <= (t, character'val(character'pos('a') + t));
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      report "out " & show(ints(N)) & " " & show(pairs(N));
    end loop;
    wait;
  end process;
end architecture sim;
