-- A table of records past the static budget, one field given by a function call whose value lies outside
-- the field subtype, in a variable assigned at run time: the assignment fails its check.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is integer range 0 to 255;
  type rec_t is record
    a : byte;
    b : integer;
  end record;
  type table_t is array (0 to 4199999) of rec_t;
  function pass(x : integer) return integer is
  begin
    return x;
  end function;
  constant GOOD : table_t := (0 => (a => 1, b => 2), 1 => (a => pass(255), b => 1), others => (a => 0, b => 0));
begin
  process
    variable t : table_t;
  begin
    report "good " & integer'image(GOOD(1).a) & " " & integer'image(GOOD(4199999).b);
    t := (0 => (a => 1, b => 2), 1 => (a => pass(256), b => 1), others => (a => 0, b => 0));
    report "not reached " & integer'image(t(1).a);
    wait;
  end process;
end architecture;
