-- A type named through a formal package of a formal package (sp.np.vec) as the type of a parameter.
package num_g is
  generic (type t; zero : t);
  type vec is array (natural range <>) of t;
end package;
package stats_g is
  generic (package np is new work.num_g generic map (<>));
  function first(v : np.vec) return integer;
end package;
package body stats_g is
  function first(v : np.vec) return integer is begin return v'length; end function;
end package body;
package report_g is
  generic (package sp is new work.stats_g generic map (<>));
  function len(v : sp.np.vec) return integer;
end package;
package body report_g is
  function len(v : sp.np.vec) return integer is begin return sp.first(v); end function;
end package body;
package ni is new work.num_g generic map (t => integer, zero => 0);
package si is new work.stats_g generic map (np => work.ni);
package ri is new work.report_g generic map (sp => work.si);
entity tb is end entity;
architecture a of tb is
begin
  process
    variable vi : work.ni.vec(1 to 4) := (7, 2, 3, 4);
  begin
    report integer'image(work.ri.len(vi));
    wait;
  end process;
end architecture;
