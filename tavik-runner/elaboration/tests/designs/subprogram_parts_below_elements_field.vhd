-- An array formal associated in parts below its elements must have every field of every element
-- associated: m(0).b is missing.
entity tb is
end entity;
architecture sim of tb is
  type rec is record
    a : bit_vector;
    b : integer;
  end record;
  type arr is array (natural range <>) of rec;
  procedure show(m : in arr) is
  begin
    report integer'image(m'length);
  end procedure;
begin
  process
  begin
    show(m(0).a => "101", m(1).a => "011", m(1).b => 2);
    wait;
  end process;
end architecture;
