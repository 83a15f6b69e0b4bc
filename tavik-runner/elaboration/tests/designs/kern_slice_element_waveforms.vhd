-- Slices and elements assigned with transport and inertial delays, overwritten by whole assignments:
-- each element keeps or loses its pending transactions by its own driver's rules.
entity tb is
end entity;

architecture bench of tb is
  signal v : bit_vector(3 downto 0) := "0000";
  type int_array is array (0 to 2) of integer;
  signal a : int_array := (0, 0, 0);
begin
  stimulus : process
  begin
    v(1 downto 0) <= reject 2 ns inertial "11" after 3 ns;
    v(3 downto 2) <= transport "11" after 3 ns;
    wait for 500 ps;
    v <= reject 2 ns inertial "0101" after 3 ns;
    a(0) <= transport 1 after 1 ns, 2 after 2 ns;
    a(1) <= 5 after 1 ns;
    wait for 500 ps;
    a <= transport (7, 7, 7) after 1 ns;
    a(1) <= 6 after 2 ns;
    wait;
  end process;

  watch : process (v, a)
  begin
    report "v " & to_string(v) & " a " & integer'image(a(0)) & " " & integer'image(a(1)) & " "
      & integer'image(a(2)) & " at " & time'image(now);
  end process;
end architecture;
