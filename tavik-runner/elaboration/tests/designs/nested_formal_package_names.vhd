-- Names through a formal package of a formal package (sp.np.x): an array type and a generic type as
-- parameter and result types, a subtype of the generic type, the generic constant, a package constant
-- and a function of the inner package.
package num_g is
  generic (type t; zero : t; function "+"(a, b : t) return t is <>);
  type vec is array (natural range <>) of t;
  constant width : natural := 3;
  function sum(v : vec) return t;
end package;
package body num_g is
  function sum(v : vec) return t is
    variable acc : t := zero;
  begin
    for i in v'range loop acc := acc + v(i); end loop;
    return acc;
  end function;
end package body;
package stats_g is
  generic (package np is new work.num_g generic map (<>));
  function first(v : np.vec) return np.t;
end package;
package body stats_g is
  function first(v : np.vec) return np.t is begin return v(v'left); end function;
end package body;
package report_g is
  generic (package sp is new work.stats_g generic map (<>));
  subtype item is sp.np.t;
  constant none : sp.np.t := sp.np.zero;
  function len(v : sp.np.vec) return integer;
  function total(v : sp.np.vec) return sp.np.t;
  function head(v : sp.np.vec) return sp.np.t;
  function wide return natural;
end package;
package body report_g is
  function len(v : sp.np.vec) return integer is begin return v'length; end function;
  function total(v : sp.np.vec) return sp.np.t is begin return sp.np.sum(v); end function;
  function head(v : sp.np.vec) return sp.np.t is begin return sp.first(v); end function;
  function wide return natural is begin return sp.np.width * 2; end function;
end package body;
package ni is new work.num_g generic map (t => integer, zero => 5);
package si is new work.stats_g generic map (np => work.ni);
package ri is new work.report_g generic map (sp => work.si);
entity tb is end entity;
architecture a of tb is
begin
  process
    variable vi : work.ni.vec(1 to 4) := (7, 2, 3, 4);
    variable x : work.ri.item;
  begin
    x := work.ri.head(vi);
    report integer'image(work.ri.len(vi)) & " " & integer'image(work.ri.total(vi)) & " " &
      integer'image(x) & " " & integer'image(work.ri.none) & " " & integer'image(work.ri.wide);
    wait;
  end process;
end architecture;
