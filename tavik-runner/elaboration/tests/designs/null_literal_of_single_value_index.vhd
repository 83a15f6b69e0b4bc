-- A null string literal of an array whose index type has a single value: no null range fits, so the
-- literal is an error where it is elaborated.
entity tb is
end entity tb;

architecture sim of tb is
  type single is (only);
  type ovec is array (single range <>) of bit;
begin
  process
    constant c1 : ovec := "";
  begin
    report "length " & integer'image(c1'length);
    wait;
  end process;
end architecture sim;
