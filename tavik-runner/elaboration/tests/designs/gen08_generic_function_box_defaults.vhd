package search is
  function index_of generic (type t; type arr; function "=" (a, b : t) return boolean is <>;
                             function elem (v : arr; i : natural) return t; function len (v : arr) return natural)
    parameter (v : arr; x : t) return integer;
end package;
package body search is
  function index_of generic (type t; type arr; function "=" (a, b : t) return boolean is <>;
                             function elem (v : arr; i : natural) return t; function len (v : arr) return natural)
    parameter (v : arr; x : t) return integer is
  begin
    for i in 0 to len(v) - 1 loop
      if elem(v, i) = x then return i; end if;
    end loop;
    return -1;
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  type ints is array (natural range <>) of integer;
  function ielem (v : ints; i : natural) return integer is begin return v(v'low + i); end function;
  function ilen (v : ints) return natural is begin return v'length; end function;
  function celem (v : string; i : natural) return character is begin return v(v'low + i); end function;
  function clen (v : string) return natural is begin return v'length; end function;
  function same_case (a, b : character) return boolean is
  begin
    return a = b or character'pos(a) = character'pos(b) + 32 or character'pos(a) + 32 = character'pos(b);
  end function;
  function find is new work.search.index_of generic map (t => integer, arr => ints, elem => ielem, len => ilen);
  function find is new work.search.index_of generic map (t => character, arr => string, elem => celem, len => clen);
  function find_ci is new work.search.index_of generic map (t => character, arr => string, "=" => same_case, elem => celem, len => clen);
  constant data : ints(5 to 9) := (4, 8, 15, 16, 23);
begin
  process begin
    report integer'image(find(data, 16)) & " " & integer'image(find(data, 42)) & " " &
      integer'image(find("Hello", 'l')) & " " & integer'image(find("Hello", 'h')) & " " &
      integer'image(find_ci("Hello", 'h'));
    assert find(data, 16) = 3 and find(data, 42) = -1 and find("Hello", 'l') = 2 severity failure;
    assert find("Hello", 'h') = -1 and find_ci("Hello", 'h') = 0 severity failure;
    wait;
  end process;
end architecture;
