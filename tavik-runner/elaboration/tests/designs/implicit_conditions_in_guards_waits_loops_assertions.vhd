library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal en : std_logic := '0';
  signal valid : std_ulogic := 'L';
  signal a, b, y, z : std_logic_vector(3 downto 0) := "0000";
  signal flag : bit := '0';
  signal g : boolean;
begin
  y <= a when en else b;
  z <= a when valid and en else not b when flag else "ZZZZ";
  g <= ?? valid;
  blk : block (?? en) begin
    a <= guarded "1001";
  end block;
  process
    variable n : integer := 0;
  begin
    b <= "0110";
    wait for 1 ns;
    report "y=" & to_string(y) & " z=" & to_string(z) & " g=" & boolean'image(g) & " a=" & to_string(a);
    flag <= '1'; wait for 1 ns;
    report "z=" & to_string(z);
    en <= '1'; valid <= 'H'; wait for 1 ns;
    report "y=" & to_string(y) & " z=" & to_string(z) & " g=" & boolean'image(g) & " a=" & to_string(a);
    for i in 0 to 7 loop
      next when a(i mod 4);
      n := n + 1;
      exit when (?? valid) and i > 4;
    end loop;
    report "n=" & integer'image(n);
    assert en and valid report "not asserted" severity error;
    assert not en report "en asserted" severity note;
    en <= '0' after 3 ns;
    wait until not en;
    report "en low at " & time'image(now);
    wait on en until en for 5 ns;
    report "timeout at " & time'image(now);
    wait;
  end process;
end;
