-- 'DRIVING of a record field that the process does not drive fails, although the signal is not guarded.
entity tb is
end entity;
architecture a of tb is
  type rec is record
    a : bit;
    b : integer;
  end record;
  signal r : rec := ('0', 0);
begin
  process
  begin
    r.a <= '1';
    wait for 1 ns;
    report "a " & boolean'image(r.a'driving) & " " & bit'image(r.a'driving_value);
    report "b " & boolean'image(r.b'driving);
    wait;
  end process;
end architecture;
