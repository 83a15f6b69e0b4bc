-- A construct not yet supported is a located error with exit status 1: a user-defined attribute whose
-- value reads a signal.
entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 4;
  signal t : bit;
  attribute weight : integer;
  attribute weight of t : signal is s;
begin
  process
  begin
    report integer'image(t'weight);
    wait;
  end process;
end architecture sim;
