-- A package instance declared in a subprogram whose generic type's actual is the subtype of an
-- unconstrained parameter takes the parameter's bounds on each call.
package holder_pkg is
  generic (type t; function length_of(x : t) return integer);
  function size(x : t) return integer;
  function fresh return t;
end package;
package body holder_pkg is
  function size(x : t) return integer is
  begin
    return length_of(x);
  end function;
  function fresh return t is
    variable v : t;
  begin
    return v;
  end function;
end package body;
entity tb is
end entity;
architecture a of tb is
  function bits_length(x : bit_vector) return integer is
  begin
    return x'length;
  end function;
  function used(v : bit_vector) return integer is
    package h is new work.holder_pkg generic map (t => v'subtype, length_of => bits_length);
    variable w : v'subtype;
  begin
    w := h.fresh;
    return h.size(v) * 100 + w'length;
  end function;
begin
  process
  begin
    report integer'image(used("101"));
    report integer'image(used("11110"));
    report integer'image(used("1"));
    wait;
  end process;
end architecture;
