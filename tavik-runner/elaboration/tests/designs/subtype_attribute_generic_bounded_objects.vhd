-- Scalar variables and constants declared with `x'SUBTYPE` of a signal, a port, a constant, a field of a
-- record signal and an alias of one, and with `a'ELEMENT` of an unconstrained parameter, whose subtypes
-- take their bounds from a generic: each object checks its values against those bounds, and the last
-- assignment leaves them.
entity sub is
  generic (g : positive := 7);
  port (p : in integer range 0 to g := 3);
end entity;
architecture a of sub is
  signal s : integer range 0 to g := 2;
  constant k : integer range 0 to g := 1;
  type vec is array (natural range <>) of integer range 0 to g;
  type rec is record
    f : integer range 0 to g;
  end record;
  signal sr : rec := (f => 3);
  alias field is sr.f;
begin
  process
    variable vs : s'subtype := 4;
    variable vp : p'subtype := 5;
    constant vk : k'subtype := g;
    variable vf : sr.f'subtype := 6;
    variable va : field'subtype := 1;
    function first(v : vec) return integer is
      variable e : v'element := v(v'left);
    begin
      e := e + 1;
      return e;
    end function;
  begin
    report integer'image(vs) & " " & integer'image(vp) & " " & integer'image(vk) & " " &
           integer'image(first((5, 1))) & " " & integer'image(vf) & " " & integer'image(va);
    vf := vf + va;
    report integer'image(vf);
    report integer'image(first((7, 1)));
    report "not reached";
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
begin
  u : entity work.sub generic map (g => 7);
end architecture;
