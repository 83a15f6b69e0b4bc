library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal s : std_logic := '0';
  signal v : std_logic_vector(3 downto 0) := "0000";
  procedure toggle(signal x : inout std_logic) is
  begin
    report "driving=" & boolean'image(x'driving) & " driving_value=" & std_logic'image(x'driving_value) & " x=" & std_logic'image(x);
    x <= not x'driving_value;
    wait for 0 ns;
    report "after: driving_value=" & std_logic'image(x'driving_value) & " x=" & std_logic'image(x) & " event=" & boolean'image(x'event) & " active=" & boolean'image(x'active) & " last_active=" & time'image(x'last_active);
  end;
  procedure incr(signal x : out std_logic_vector) is
  begin
    x <= x'driving_value(x'left - 1 downto 0) & '1';
  end;
begin
  process begin
    toggle(s);
    wait for 3 ns;
    toggle(s);
    for i in 1 to 3 loop incr(v); wait for 1 ns; end loop;
    report "v=" & to_string(v) & " last_event=" & time'image(v'last_event);
    wait;
  end process;
end;
