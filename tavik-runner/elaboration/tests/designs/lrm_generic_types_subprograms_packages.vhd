package ring_pkg is
  generic (type element_t; depth : positive; function image(e : element_t) return string);
  type store_t is array (0 to depth - 1) of element_t;
  function rotate(s : store_t) return store_t;
  function show(s : store_t; from : natural := 0) return string;
end package ring_pkg;

package body ring_pkg is
  function rotate(s : store_t) return store_t is
    variable r : store_t;
  begin
    for i in s'range loop
      r((i + 1) mod depth) := s(i);
    end loop;
    return r;
  end function;

  function show(s : store_t; from : natural := 0) return string is
  begin
    if from = s'high then
      return image(s(from));
    end if;
    return image(s(from)) & "," & show(s, from + 1);
  end function;
end package body ring_pkg;

entity swapper is
  generic (type t; function "<"(l, r : t) return boolean is <>);
  port (a, b : in t; lo, hi : out t);
end entity swapper;

architecture rtl of swapper is
begin
  lo <= a when a < b else b;
  hi <= b when a < b else a;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  -- two instances whose generic functions are both value attributes
  package int_ring is new work.ring_pkg generic map (element_t => integer, depth => 4, image => integer'image);
  package chr_ring is new work.ring_pkg generic map (element_t => character, depth => 2, image => character'image);

  function generic_max generic (type t; function ">"(l, r : t) return boolean is <>) parameter (a, b : t) return t is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;
  function max_int is new generic_max generic map (t => integer);
  function max_real is new generic_max generic map (t => real);
  function max_str is new generic_max generic map (t => string);

  signal x, y, lo_i, hi_i : integer := 0;
  signal p, q, lo_c, hi_c : character := 'a';
begin
  si : entity work.swapper generic map (t => integer) port map (a => x, b => y, lo => lo_i, hi => hi_i);
  sc : entity work.swapper generic map (t => character) port map (a => p, b => q, lo => lo_c, hi => hi_c);

  process
    variable ints : int_ring.store_t;
    variable chars : chr_ring.store_t;
  begin
    ints := int_ring.rotate((1, 2, 3, 4));
    assert int_ring.show(ints) = "4,1,2,3" and ints(0) = 4;
    chars := chr_ring.rotate(chr_ring.rotate(('p', 'q')));
    assert chr_ring.show(chars) = "'p','q'" and chars(1) = 'q';
    assert max_int(3, 9) = 9 and max_real(-1.5, -2.5) = -1.5 and max_str("abc", "abd") = "abd";
    x <= 7;
    y <= 2;
    p <= 'z';
    q <= 'm';
    wait for 1 ns;
    assert lo_i = 2 and hi_i = 7 and lo_c = 'm' and hi_c = 'z';
    report "generics " & int_ring.show(ints) & " " & chr_ring.show(chr_ring.rotate(chars)) & " " & integer'image(max_int(-4, -5)) & " " & max_str("b", "abc") & " " & integer'image(lo_i) & " " & hi_c & " " & integer'image(int_ring.depth);
    report "done";
    wait;
  end process;
end architecture sim;
