-- Package instances declared in an architecture, a block, generate iterations, a process and a function.
package gp is
  generic (W : natural);
  constant WW : natural := W * 2;
  function get return natural;
end;
package body gp is
  function get return natural is begin return WW + 1; end;
end;
entity tb is end;
architecture a of tb is
  package pa is new work.gp generic map (W => 1);
  function f(n : natural) return natural is
    package pf is new work.gp generic map (W => n);
  begin return pf.get; end;
begin
  b : block
    package pb is new work.gp generic map (W => 3);
  begin
    process begin report "block " & integer'image(pb.get); wait; end process;
  end block;
  g : for i in 4 to 5 generate
    package pg is new work.gp generic map (W => i);
  begin
    process begin wait for 1 ns * i; report "gen " & integer'image(pg.get); wait; end process;
  end generate;
  process
    package pp is new work.gp generic map (W => 7);
  begin
    wait for 10 ns;
    report "proc " & integer'image(pp.get) & " arch " & integer'image(pa.get) & " fn " & integer'image(f(9));
    wait;
  end process;
end;
