-- Activity and events of a vector and a record are those of their elements: an element assigned
-- alone makes only its own driver active; reject 0 ns is transport.
entity tb is
end entity;

architecture bench of tb is
  signal v : bit_vector(3 downto 0) := "0000";
  signal r0 : bit_vector(3 downto 0) := "0000";
  type pair is record
    a : integer;
    b : bit;
  end record;
  signal p : pair := (0, '0');
begin
  stimulus : process
  begin
    wait for 1 ns;
    v(1) <= '1';
    wait for 1 ns;
    v(1) <= '1';
    p.b <= '1';
    wait for 1 ns;
    v <= "0011";
    p <= (0, '1');
    wait;
  end process;

  r0 <= reject 0 ns inertial v after 1 ns;

  watch : process
  begin
    wait on v'transaction, p'transaction;
    report "at " & time'image(now) & " v'event " & boolean'image(v'event) & " v'active " & boolean'image(v'active)
      & " v(0)'active " & boolean'image(v(0)'active) & " v(1)'active " & boolean'image(v(1)'active)
      & " v'last_event " & time'image(v'last_event) & " v'last_active " & time'image(v'last_active)
      & " v'last_value " & to_string(v'last_value)
      & " p'active " & boolean'image(p'active) & " p'event " & boolean'image(p'event)
      & " p.a'active " & boolean'image(p.a'active) & " p'last_event " & time'image(p'last_event);
  end process;

  watch_r0 : process (r0)
  begin
    report "r0 " & to_string(r0);
  end process;
end architecture;
