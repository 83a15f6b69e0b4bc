-- Objects of a protected type declared by a package instance inside a generic package, two and three
-- instances deep: each outer instance holds a copy of the inner instance, whose type body is found through
-- every copy.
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

package outer2_pkg is
  generic (k : integer);
  package mid is new work.outer_pkg generic map (base => k + 1);
  shared variable d : mid.inner.counter_t;
end package;

package outer2_inst is new work.outer2_pkg generic map (k => 6);

entity tb is end entity;
architecture a of tb is
begin
  process
    variable v : work.outer_inst.inner.counter_t;
    variable w : work.outer2_inst.mid.inner.counter_t;
  begin
    v.bump;
    w.bump; w.bump;
    work.outer2_inst.d.bump;
    report "v " & integer'image(v.value) & " w " & integer'image(w.value) & " d " & integer'image(work.outer2_inst.d.value)
      & " mid.c " & integer'image(work.outer2_inst.mid.c.value);
    work.outer_inst.c.bump;
    report "value " & integer'image(work.outer_inst.c.value);
    wait;
  end process;
end architecture;
