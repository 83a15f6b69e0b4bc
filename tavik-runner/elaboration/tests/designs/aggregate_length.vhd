entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
begin
  process
    variable v : int_array(1 to 4);
    variable a : integer := 1;
    variable n : integer := 4;
  begin
    report "before";
    v(1 to n) := (a, a, a);
    report "after";
    wait;
  end process;
end architecture sim;
