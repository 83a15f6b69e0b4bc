-- The actual of an out formal takes the formal's value and is never read: a conversion around it is a
-- located error.
entity tb is
end entity tb;

architecture sim of tb is
  procedure get_real(variable r : out real) is
  begin
    r := 2.6;
  end procedure get_real;
begin
  process
    variable k : integer;
  begin
    get_real(r => real(k));
    report integer'image(k);
    wait;
  end process;
end architecture sim;
