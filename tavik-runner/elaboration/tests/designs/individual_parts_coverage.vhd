-- The parts of an unconstrained formal of several dimensions name each element once.
entity tb is
end entity tb;
architecture sim of tb is
  type mat is array (natural range <>, natural range <>) of integer;
  procedure sum(m : mat) is
  begin
    report integer'image(m'length(1)) & "x" & integer'image(m'length(2));
  end procedure;
begin
  process
  begin
    sum(m(0, 0) => 1, m(0, 1) => 2, m(1, 0) => 3, m(1, 1) => 4);
    sum(m(0, 0) => 1, m(1, 1) => 2, m(0, 0) => 3, m(1, 0) => 4);
    wait;
  end process;
end architecture sim;
