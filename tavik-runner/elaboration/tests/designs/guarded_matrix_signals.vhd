-- A guarded assignment to a two-dimensional register signal disconnects its drivers when the guard turns
-- false, leaving the other process's value.
entity tb is
end entity tb;

architecture sim of tb is
  function wired_or(v : bit_vector) return bit is
    variable r : bit := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function wired_or;
  subtype wbit is wired_or bit;
  type grid is array (0 to 1, 0 to 1) of wbit;
  signal g : grid register;
  signal en : boolean := true;
  signal src : bit_vector(0 to 3) := "1001";
begin
  b : block (en)
  begin
    g <= guarded ((src(0), src(1)), (src(2), src(3))) after 1 ns;
  end block b;
  other : process (src)
  begin
    g <= ((src(3), '0'), ('0', src(0)));
  end process other;
  process
  begin
    wait for 2 ns;
    report "g=" & bit'image(g(0, 0)) & bit'image(g(0, 1)) & bit'image(g(1, 0)) & bit'image(g(1, 1));
    en <= false;
    src <= "0110";
    wait for 2 ns;
    report "g=" & bit'image(g(0, 0)) & bit'image(g(0, 1)) & bit'image(g(1, 0)) & bit'image(g(1, 1));
    wait;
  end process;
end architecture sim;
