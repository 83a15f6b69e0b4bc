-- 'last_event, 'last_value and 'last_active of a vector, its elements and a slice, and of a scalar
-- before any event and after a transaction that changes nothing.
entity tb is
end entity;

architecture bench of tb is
  signal v : bit_vector(2 downto 0) := "000";
  signal n : integer := 5;
begin
  stimulus : process
  begin
    report "before any event: n'last_value " & integer'image(n'last_value) & " n'last_event "
      & time'image(n'last_event) & " n'last_active " & time'image(n'last_active);
    wait for 1 ns;
    v(0) <= '1';
    wait for 2 ns;
    v(2) <= '1';
    n <= 5;
    wait for 1 ns;
    report "v'last_event " & time'image(v'last_event) & " v(0)'last_event " & time'image(v(0)'last_event)
      & " v(1)'last_event " & time'image(v(1)'last_event) & " v'last_value " & to_string(v'last_value)
      & " v(2 downto 1)'last_value " & to_string(v(2 downto 1)'last_value);
    report "n'last_value " & integer'image(n'last_value) & " n'last_event " & time'image(n'last_event)
      & " n'last_active " & time'image(n'last_active);
    wait;
  end process;
end architecture;
