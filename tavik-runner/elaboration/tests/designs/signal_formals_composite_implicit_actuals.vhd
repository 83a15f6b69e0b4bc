-- Composite implicit signals ('DELAYED of a vector and of a record), whole and in elements, slices and
-- fields, as the actuals of signal formals: the formals see the implicit signals' values, events and
-- last values, and a wait on a formal wakes when its implicit signal changes.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record a : std_logic; b : std_logic_vector(1 downto 0); end record;
  procedure show(signal s : in std_logic_vector; tag : string) is
  begin
    report tag & "=" & to_string(s) & " event=" & boolean'image(s'event) & " last_value=" & to_string(s'last_value);
  end;
  procedure show1(signal s : in std_logic; tag : string) is
  begin
    report tag & "=" & std_logic'image(s);
  end;
  procedure wait_change(signal s : in std_logic_vector) is
  begin
    wait on s;
    report "changed to " & to_string(s) & " at " & time'image(now);
  end;
  procedure show_rec(signal r : in rec) is
  begin
    report "rec=" & std_logic'image(r.a) & to_string(r.b);
  end;
  signal v : std_logic_vector(3 downto 0) := "0011";
  signal r : rec := ('0', "00");
begin
  process
  begin
    v <= "1100"; r <= ('1', "10");
    wait for 2 ns;
    show(v'delayed(1 ns), "delayed");
    show(v'delayed(1 ns)(2 downto 1), "slice");
    show1(v'delayed(1 ns)(3), "element");
    show_rec(r'delayed(1 ns));
    show1(r'delayed(1 ns).a, "field");
    v <= "0000";
    wait_change(v'delayed(3 ns));
    wait;
  end process;
end;
