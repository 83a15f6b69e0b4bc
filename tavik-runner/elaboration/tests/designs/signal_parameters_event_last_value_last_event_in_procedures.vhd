library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
  procedure check_edge(signal x : in std_logic; signal y : in std_logic_vector) is
  begin
    wait on x, y;
    report "woke at " & time'image(now) & " x'event=" & boolean'image(x'event) & " y'event=" & boolean'image(y'event)
      & " x'last_value=" & std_logic'image(x'last_value) & " y'last_value=" & to_string(y'last_value)
      & " x'last_event=" & time'image(x'last_event);
  end;
  procedure wait_stable(signal x : in std_logic_vector; t : time) is
  begin
    wait on x for t;
    while x'last_event < t loop wait on x for t - x'last_event; end loop;
    report "stable for " & time'image(t) & " at " & time'image(now) & " x=" & to_string(x);
  end;
begin
  s <= '1' after 5 ns, '0' after 20 ns;
  v <= "0001" after 10 ns, "0011" after 20 ns, "0111" after 25 ns;
  process begin
    check_edge(s, v);
    check_edge(s, v);
    check_edge(s, v);
    check_edge(s, v);
    wait_stable(v, 10 ns);
    wait;
  end process;
end;
