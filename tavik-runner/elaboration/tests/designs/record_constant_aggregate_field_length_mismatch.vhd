-- A constant of a record subtype whose value has a field of another length than the subtype's, declared
-- in a function: the conversion of the value to the constant's subtype fails when the call elaborates it.
entity tb is end entity;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    b : string;
  end record;
  function first return bit_vector is
    constant c : rec(a(3 downto 0), b(1 to 2)) := (a => "101", b => "xy");
  begin
    return c.a;
  end function;
begin
  process
  begin
    report "before";
    report to_string(first);
    wait;
  end process;
end architecture;
