-- GHDL 2.0 wraps the conversion of 3.0e9 to integer to integer'low; the language asks for an error, as here.
entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : real := 3.0e9;
    variable i : integer := 0;
  begin
    report "before";
    i := i + 1;
    report "value " & integer'image(integer(v));
    wait;
  end process;
end architecture sim;
