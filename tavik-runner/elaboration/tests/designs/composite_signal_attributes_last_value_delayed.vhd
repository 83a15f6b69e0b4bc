-- Attributes of composite signals: 'LAST_VALUE and 'LAST_EVENT of a vector after events on different
-- elements, 'EVENT of elements, record fields' attributes, 'DELAYED of the whole vector and of an element.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type rec is record a : integer; b : std_logic_vector(1 downto 0); end record;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal r : rec := (0, "00");
  signal dv : std_logic_vector(3 downto 0);
begin
  dv <= v'delayed(2 ns);
  p: process begin
    wait for 1 ns;
    v(1) <= '1';
    wait for 0 ns;
    report "v=" & to_string(v) & " lv=" & to_string(v'last_value) & " ev=" & boolean'image(v'event)
      & " ev1=" & boolean'image(v(1)'event) & " ev0=" & boolean'image(v(0)'event)
      & " le0=" & time'image(v(0)'last_event) & " le=" & time'image(v'last_event);
    wait for 1 ns;
    v(3 downto 2) <= "11";
    r.b(0) <= '1';
    wait for 0 ns;
    report "v=" & to_string(v) & " lv=" & to_string(v'last_value) & " le=" & time'image(v'last_event)
      & " r.lv=" & to_string(r'last_value.b) & " r.b.le=" & time'image(r.b'last_event) & " r.a.le=" & time'image(r.a'last_event)
      & " r.stable=" & boolean'image(r'stable) & " r.a.stable=" & boolean'image(r.a'stable);
    wait for 1 ns;
    report "dv=" & to_string(dv) & " v'delayed(1ns)=" & to_string(v'delayed(1 ns)) & " v(3)'delayed(1ns)=" & std_logic'image(v(3)'delayed(1 ns))
      & " stable(1ns)=" & boolean'image(v'stable(1 ns)) & " v(1)stable(1ns)=" & boolean'image(v(1)'stable(1 ns));
    v <= "0101";
    wait for 2 ns;
    report "dv=" & to_string(dv) & " d0=" & to_string(v'delayed(0 ns)) & " lv=" & to_string(v'last_value);
    wait for 1 ns;
    report "dv=" & to_string(dv);
    wait;
  end process;
  m: process (dv) begin
    report "dv change " & to_string(dv) & " @" & time'image(now);
  end process;
end;
