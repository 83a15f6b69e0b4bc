-- A package instance declared in a subprogram is elaborated when the subprogram is called, with a generic
-- type actual `v'ELEMENT` of the unconstrained parameter: each call takes the element subtype of its own
-- actual.
package holder_pkg is
  generic (type t; function length_of(x : t) return integer);
  function size(x : t) return integer;
end package;
package body holder_pkg is
  function size(x : t) return integer is
  begin
    return length_of(x);
  end function;
end package body;
entity tb is
end entity;
architecture a of tb is
  type words is array (natural range <>) of bit_vector;
  function bits_length(x : bit_vector) return integer is
  begin
    return x'length;
  end function;
  function unused(v : words) return integer is
    package h is new work.holder_pkg generic map (t => v'element, length_of => bits_length);
  begin
    return h.size(v(v'left));
  end function;
  function used(v : words) return integer is
    package h is new work.holder_pkg generic map (t => v'element, length_of => bits_length);
  begin
    return h.size(v(v'left));
  end function;
begin
  process
  begin
    report "before";
    report integer'image(used((0 => "101")));
    report integer'image(used(("10111", "00000")));
    report integer'image(unused(("1", "0")));
    wait;
  end process;
end architecture;
