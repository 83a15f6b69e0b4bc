-- Sequential conditional and selected signal assignments with multi-element waveforms and transport, an
-- aggregate target, a procedure that reads 'DRIVING and 'DRIVING_VALUE of its formals, and forces and
-- releases of a scalar and a vector whose drivers keep changing underneath.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal c : boolean := false;
  signal sel : integer range 0 to 3 := 0;
  signal s, t : std_logic := '0';
  signal a, b : std_logic := 'U';
  signal v : std_logic_vector(3 downto 0) := "0000";
  procedure drive (signal o : out std_logic; signal ov : inout std_logic_vector; x : std_logic) is
  begin
    report "drive: o'driving=" & boolean'image(o'driving) & " ov'driving_value=" & to_string(ov'driving_value);
    o <= x after 1 ns;
    ov(1) <= x;
    wait for 0 ns;
    report "drive after: o'driving_value=" & std_logic'image(o'driving_value);
  end procedure;
begin
  p: process begin
    s <= '1' after 1 ns, '0' after 2 ns when c else 'Z';
    with sel select t <= transport '1' after 2 ns when 0 | 1, 'X' when others;
    wait for 5 ns;
    c <= true; sel <= 2;
    wait for 0 ns;
    s <= '1' after 1 ns, '0' after 2 ns when c else 'Z';
    with sel select t <= transport '1' after 2 ns when 0 | 1, 'X' when others;
    (a, b) <= transport std_logic_vector'("10") after 2 ns;
    wait for 3 ns;
    report "a=" & std_logic'image(a) & " b=" & std_logic'image(b) & " s=" & std_logic'image(s) & " t=" & std_logic'image(t);
    drive(s, v, 'H');
    wait for 2 ns;
    report "s=" & std_logic'image(s) & " v=" & to_string(v) & " sdv=" & std_logic'image(s'driving_value) & " vdv=" & to_string(v'driving_value);
    v <= force "1111";
    s <= force 'W';
    wait for 0 ns;
    report "forced s=" & std_logic'image(s) & " v=" & to_string(v) & " sdv=" & std_logic'image(s'driving_value) & " vdv=" & to_string(v'driving_value);
    s <= '0';
    v(0) <= '1';
    wait for 1 ns;
    report "forced s=" & std_logic'image(s) & " v=" & to_string(v) & " sdv=" & std_logic'image(s'driving_value) & " vdv=" & to_string(v'driving_value);
    v <= release; s <= release;
    wait for 0 ns;
    report "released s=" & std_logic'image(s) & " v=" & to_string(v);
    wait;
  end process;
  m: process (s, t) begin report time'image(now) & " s=" & std_logic'image(s) & " t=" & std_logic'image(t); end process;
end;
