-- A formal part that selects, indexes or slices its formal rules out the overloads whose formal of that
-- name has no such part.
entity tb is end;
architecture a of tb is
  type pair is record lo, hi : integer; end record;
  type pairs is array (0 to 1) of pair;
  type nibble is array (3 downto 0) of bit;
  procedure put(p : pair; tag : character := 'r') is
  begin report "pair " & integer'image(p.lo) & " " & integer'image(p.hi) & " " & tag; end;
  procedure put(p : integer) is begin report "int " & integer'image(p); end;
  procedure put(p : pairs) is begin report "pairs " & integer'image(p(0).hi + p(1).lo); end;
  procedure put(p : nibble) is begin report "nibble " & to_string(p); end;
  function sum(p : pair) return integer is begin return p.lo + p.hi; end;
  function sum(p : boolean) return integer is begin return 0; end;
begin
  process
  begin
    put(p.lo => 1, p.hi => 2);
    put(p.hi => 4, p.lo => 3, tag => 'x');
    put(p => 5);
    put(p(0).lo => 1, p(0).hi => 2, p(1).lo => 30, p(1).hi => 4);
    put(p(3 downto 2) => "10", p(1 downto 0) => "01");
    report integer'image(sum(p.lo => 10, p.hi => 20));
    wait;
  end process;
end;
