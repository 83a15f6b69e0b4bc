-- Two instances of a ring buffer package made visible together by use clauses: their overloaded
-- subprograms told apart by the ring types, a constant of each selected by instance name, and a generic
-- of an instance selected through it.
-- two instances of one generic package used together: both use-visible, overloads told apart by type,
-- same-named non-overloadable items selected by instance name
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ring_pkg is
  generic (type item_t; SIZE : positive; NAME : string; function img(x : item_t) return string);
  constant RING_NAME : string := NAME;
  type ring_arr is array (0 to SIZE - 1) of item_t;
  type ring_t is record
    data : ring_arr;
    head : natural range 0 to SIZE - 1;
    count : natural range 0 to SIZE;
  end record;
  procedure init(r : inout ring_t; fill : item_t);
  procedure put(r : inout ring_t; x : item_t);
  function oldest(r : ring_t) return item_t;
  function describe(r : ring_t) return string;
end package;

package body ring_pkg is
  procedure init(r : inout ring_t; fill : item_t) is
  begin
    r.data := (others => fill);
    r.head := 0;
    r.count := 0;
  end procedure;
  procedure put(r : inout ring_t; x : item_t) is
  begin
    r.data((r.head + r.count) mod SIZE) := x;
    if r.count = SIZE then
      r.head := (r.head + 1) mod SIZE;
    else
      r.count := r.count + 1;
    end if;
  end procedure;
  function oldest(r : ring_t) return item_t is
  begin
    return r.data(r.head);
  end function;
  function describe(r : ring_t) return string is
    function walk(i : natural) return string is
    begin
      if i = r.count then
        return "";
      end if;
      return " " & img(r.data((r.head + i) mod SIZE)) & walk(i + 1);
    end function;
  begin
    return NAME & "[" & integer'image(r.count) & "/" & integer'image(SIZE) & "]:" & walk(0);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rings is
  function hex(x : std_logic_vector) return string;
  function chr(c : character) return string;
  package word_ring is new work.ring_pkg generic map (item_t => std_logic_vector(15 downto 0), SIZE => 3, NAME => "words", img => hex);
  package char_ring is new work.ring_pkg generic map (item_t => character, SIZE => 4, NAME => "chars", img => chr);
end package;

package body rings is
  function hex(x : std_logic_vector) return string is
  begin
    return to_hstring(x);
  end function;
  function chr(c : character) return string is
  begin
    return (1 => c);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rings.all;
use work.rings.word_ring.all;
use work.rings.char_ring.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal word : std_logic_vector(15 downto 0) := x"0000";
  signal ch : character := 'a';
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 10 ns when not stop_clk else '0';

  gen : process (clk)
  begin
    if rising_edge(clk) then
      word <= std_logic_vector(unsigned(word) + 16#0111#);
      ch <= character'succ(ch);
    end if;
  end process;

  mon : process
    variable wr : word_ring.ring_t;
    variable cr : char_ring.ring_t;
  begin
    init(wr, x"DEAD");
    init(cr, '-');
    report "names " & word_ring.RING_NAME & " " & char_ring.RING_NAME;
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      put(wr, word);
      put(cr, ch);
      report describe(wr) & " | " & describe(cr);
    end loop;
    assert oldest(cr) = 'c' report "oldest char " & oldest(cr) severity error;
    assert oldest(wr) = x"0333" report "oldest word " & hex(oldest(wr)) severity error;
    assert wr.count = word_ring.SIZE report "count" severity error;
    stop_clk <= true;
    wait;
  end process;
end architecture;
