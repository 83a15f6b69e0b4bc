-- A package instance declared in a subprogram is elaborated when the subprogram is called: one that is not
-- yet supported fails the elaboration only where a called subprogram declares it.
package holder_pkg is
  generic (type t);
  function size(x : t) return integer;
end package;
package body holder_pkg is
  function size(x : t) return integer is
  begin
    return x'length;
  end function;
end package body;
entity tb is
end entity;
architecture a of tb is
  function unused(v : bit_vector) return integer is
    package h is new work.holder_pkg generic map (t => v'subtype);
  begin
    return h.size(v);
  end function;
  function used(v : bit_vector) return integer is
    package h is new work.holder_pkg generic map (t => v'subtype);
  begin
    return h.size(v);
  end function;
begin
  process
  begin
    report "before";
    report integer'image(used("101"));
    wait;
  end process;
end architecture;
