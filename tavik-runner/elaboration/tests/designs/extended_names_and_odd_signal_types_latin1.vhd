-- Signals of odd types in an ISO 8859-1 source: extended identifiers with accented letters as a signal
-- and as enumeration literals, a physical type, a descending integer range, null arrays inside records,
-- arrays of records, a two-dimensional array indexed by an enumeration and bounds near 2**31.
library ieee; use ieee.std_logic_1164.all;
package odd_pkg is
  type colour is (red, \Grün\, \blue light\, 'x');
  type volt is range -1000000 to 1000000 units uv; mv = 1000 uv; end units;
  type down_int is range 10 downto -10;
  type byte_arr is array (colour range <>) of bit;
  type empty_t is array (1 to 0) of std_logic;
  type rec_inner is record f : real; c : colour; end record;
  type rec_outer is record inner : rec_inner; v : std_logic_vector(1 to 2); e : empty_t; end record;
  type recs is array (natural range <>) of rec_outer;
  type deep is array (0 to 1) of recs(0 to 1);
  type mat is array (-2 to -1, colour range red to \Grün\) of std_ulogic;
end package;
library ieee; use ieee.std_logic_1164.all; use work.odd_pkg.all;
entity tb is end;
architecture sim of tb is
  signal \séance\ : colour := red;
  signal v : volt := 5 mv;
  signal d : down_int := 0;
  signal ba : byte_arr(red to 'x') := "0101";
  signal e : empty_t;
  signal ro : rec_outer := ((1.5, \blue light\), "01", (others => '0'));
  signal dp : deep;
  signal m : mat := (others => (others => '1'));
  signal big : integer range 2147483000 to 2147483647 := 2147483647;
  signal bigarr : bit_vector(2147483645 to 2147483647) := "101";
  signal negr : real range -1.0 to 1.0 := -0.5;
  signal s : string(1 to 3) := "abc";
  signal tm : time := 1 ns;
  signal b : boolean := true;
  signal sev : severity_level := warning;
begin
  process begin
    wait for 1 ns;
    \séance\ <= 'x'; v <= -1 mv; d <= -10; ba <= "1111"; ro.inner.f <= -2.25; ro.v <= "10";
    dp(1)(0).inner.c <= \Grün\; m(-1, \Grün\) <= '0'; big <= 2147483000; bigarr(2147483646) <= '1';
    negr <= 1.0; s <= "é" & s(2 to 3); tm <= -5 fs; b <= false; sev <= failure;
    wait for 1 ns;
    report "done " & colour'image(\séance\) & " " & s;
    wait;
  end process;
end;
