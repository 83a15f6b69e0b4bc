-- A user-defined attribute whose value reads a variable takes the value the variable has when the attribute
-- specification is elaborated, not the one it has where the attribute is read.
entity tb is
end entity;

architecture a of tb is
  attribute start : integer;
begin
  process
    variable count : integer := 5;
    variable w : integer;
    attribute start of w : variable is count;
  begin
    count := 7;
    report integer'image(w'start);
    wait;
  end process;
end architecture;
