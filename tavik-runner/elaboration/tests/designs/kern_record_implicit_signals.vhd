-- 'transaction, 'stable and 'delayed of a record signal, a field of its 'delayed, and wait on an alias of
-- a slice.
entity tb is
end entity;

architecture bench of tb is
  type pair is record
    x : integer;
    y : bit;
  end record;
  signal p : pair := (0, '0');
  signal v : bit_vector(7 downto 0) := x"00";
  alias high_nibble is v(7 downto 4);
begin
  stimulus : process
  begin
    wait for 1 ns;
    p.x <= 0;
    v(0) <= '1';
    wait for 1 ns;
    p.y <= '1';
    v(5) <= '1';
    wait for 1 ns;
    p <= (2, '1');
    wait;
  end process;

  tx : process
  begin
    wait on p'transaction;
    report "p'transaction at " & time'image(now) & " p'delayed(1 ns).x " & integer'image(p'delayed(1 ns).x)
      & " p'stable " & boolean'image(p'stable);
  end process;

  nibble : process
  begin
    wait on high_nibble;
    report "high nibble " & to_string(high_nibble) & " at " & time'image(now);
  end process;

  delayed_rec : process (p'delayed(1 ns))
  begin
    report "p delayed y " & bit'image(p'delayed(1 ns).y) & " at " & time'image(now);
  end process;
end architecture;
