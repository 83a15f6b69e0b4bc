-- A user-defined attribute whose value reads a variable is refused.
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
