entity cell is
  port (i : in bit; o : out bit; b : buffer integer := 3);
end entity cell;

architecture rtl of cell is
begin
  process (i)
  begin
    o <= not i;
    b <= b + 1;
    report "cell: i event " & boolean'image(i'event) & " last_value " & bit'image(i'last_value)
      & " o driving_value " & bit'image(o'driving_value) & " b " & integer'image(b) & " driving "
      & boolean'image(o'driving);
  end process;
  process
  begin
    wait until i'delayed(1 ns) = '1';
    report "cell: delayed i rose at " & time'image(now) & " i stable " & boolean'image(i'stable(500 ps));
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal x, y : bit;
  signal n : integer;
begin
  u : entity work.cell port map (i => x, o => y, b => n);
  process
  begin
    wait for 1 ns;
    x <= '1';
    wait for 2 ns;
    report "tb: y " & bit'image(y) & " n " & integer'image(n) & " y last_event " & time'image(y'last_event);
    x <= '0';
    wait for 1 ns;
    report "tb: y " & bit'image(y) & " n " & integer'image(n);
    wait;
  end process;
end architecture sim;
