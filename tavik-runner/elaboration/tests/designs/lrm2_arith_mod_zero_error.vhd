-- GHDL 2.0 dies on a signal for an integer division by zero; the language asks for an error, as here.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : integer := 0;
    variable r : integer;
  begin
    report "before " & integer'image(v);
    r := 10 mod v;
    report "not reached " & integer'image(r);
    wait;
  end process;
end architecture sim;
