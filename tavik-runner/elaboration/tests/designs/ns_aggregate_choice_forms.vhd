-- Aggregate choices in the forms real code writes: a subtype name, a subtype indication with a range, an
-- enumeration subtype, an object's 'RANGE, record choices joined by |, and a named record aggregate target.
entity tb is end;
architecture a of tb is
  type rec is record a, b : integer; c : bit; end record;
  subtype lowh is natural range 0 to 3;
  subtype sel is natural range 1 to 2;
  type iv is array (natural range <>) of integer;
  type color is (red, green, blue);
  type ca is array (color) of integer;
  subtype warm is color range red to green;
  function mk return iv is begin return (lowh => 5); end;
begin
  process
    variable r : rec := (a | b => 3, c => '1');
    variable v : bit_vector(7 downto 0) := (lowh => '1', others => '0');
    variable w : iv(0 to 3) := (sel => 1, others => 0);
    variable x : iv(0 to 3) := (natural range 2 to 3 => 9, others => 0);
    variable y : ca := (warm => 1, blue => 2);
    variable z : bit_vector(7 downto 0) := (v'range => '1');
    variable q : iv(0 to 3);
    variable s : integer;
    variable rr : rec;
  begin
    q := (sel => 4, others => 1);
    (a => s, b => rr.a, c => rr.c) := r;
    report integer'image(r.b) & to_string(v) & integer'image(w(2)) & integer'image(x(3)) & integer'image(y(green)) &
      to_string(z) & integer'image(q(1)) & integer'image(mk(2)) & integer'image(s) & integer'image(rr.a);
    wait;
  end process;
end;
