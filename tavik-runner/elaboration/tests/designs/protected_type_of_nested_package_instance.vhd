-- A shared variable of a protected type declared by a package instance inside a generic package: the
-- instance of the outer package holds a copy of the inner instance, whose type body is found through both
-- copies.
package counter_generic_pkg is
  generic (start : integer);
  type counter_t is protected
    procedure bump;
    impure function value return integer;
  end protected;
end package;
package body counter_generic_pkg is
  type counter_t is protected body
    variable n : integer := start;
    procedure bump is begin n := n + 1; end procedure;
    impure function value return integer is begin return n; end function;
  end protected body;
end package body;

package outer_pkg is
  generic (base : integer);
  package inner is new work.counter_generic_pkg generic map (start => base * 10);
  shared variable c : inner.counter_t;
end package;

package outer_inst is new work.outer_pkg generic map (base => 4);

entity tb is end entity;
architecture a of tb is
begin
  process begin
    work.outer_inst.c.bump;
    report "value " & integer'image(work.outer_inst.c.value);
    wait;
  end process;
end architecture;
