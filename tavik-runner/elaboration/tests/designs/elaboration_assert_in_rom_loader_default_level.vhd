-- A ROM loader function run at elaboration checks its table: a warning passes, an error ends
-- elaboration under the assertion level "error", before any process runs; this run keeps the
-- default level, so elaboration goes on.
entity tb is
end entity;

architecture sim of tb is
  type table is array (0 to 7) of natural;

  function build(seed : natural) return table is
    variable t : table;
  begin
    for i in t'range loop
      t(i) := (seed * i) mod 11;
      assert t(i) /= 0 report "entry " & integer'image(i) & " is zero" severity warning;
      assert t(i) < 10 report "entry " & integer'image(i) & " is " & integer'image(t(i)) & ", above 9" severity error;
    end loop;
    return t;
  end function;

  constant rom : table := build(5);
begin
  process
  begin
    report "rom(0) = " & integer'image(rom(0));
    wait;
  end process;
end architecture;
