-- A constant of a record subtype whose value has a field of another length than the subtype's: the
-- conversion of the value to the constant's subtype fails while the constant is elaborated.
entity tb is end entity;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    b : string;
  end record;
  constant c : rec(a(3 downto 0), b(1 to 2)) := (a => "101", b => "xy");
begin
  process
  begin
    report to_string(c.a);
    wait;
  end process;
end architecture;
