entity tb is
end entity tb;

architecture sim of tb is
  subtype byte_val is integer range 0 to 255;
  subtype nibble_val is byte_val range 0 to 15;
  subtype low_nibble is nibble_val range nibble_val'low to nibble_val'high / 2;
  type letters is ('a', 'b', 'c', 'd', 'e', 'f');
  subtype mid_letters is letters range 'b' to 'e';
  subtype inner_letters is mid_letters range mid_letters'succ(mid_letters'low) to 'd';
  subtype rev_byte is byte_val range 200 downto 100;
  subtype short_time is time range 0 ns to 1 us;
  subtype shorter_time is short_time range 10 ns to short_time'high / 2;
  subtype unit_real is real range 0.0 to 1.0;
  subtype half_real is unit_real range 0.0 to unit_real'high / 2.0;
  type arr is array (low_nibble) of inner_letters;
begin
  process
    variable a : arr;
    variable n : integer;
  begin
    report "low_nibble " & integer'image(low_nibble'low) & " to " & integer'image(low_nibble'high)
      & " inner " & letters'image(inner_letters'left) & " to " & letters'image(inner_letters'right)
      & " rev " & integer'image(rev_byte'left) & " " & boolean'image(rev_byte'ascending);
    report "shorter " & time'image(shorter_time'low) & " " & time'image(shorter_time'high) & " half "
      & real'image(half_real'high) & " arr " & integer'image(a'length) & " " & letters'image(a(3));
    n := 7;
    a(n) := 'd';
    report "a(7) " & letters'image(a(7)) & " base " & integer'image(low_nibble'base'high / 2 ** 30);
    n := 8;
    report "about to fail";
    a(n) := 'c';
    report "not reached";
    wait;
  end process;
end architecture sim;
