library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type pair is record
    x : std_logic;
    y : std_logic_vector(1 downto 0);
  end record;
  signal p : pair;
begin
  d1: process begin
    p <= ('Z', "ZZ");
    wait for 1 ns;
    p.x <= '1';
    wait for 1 ns;
    p.y <= "10";
    wait for 1 ns;
    report "d1 dv=" & std_logic'image(p'driving_value.x) & to_string(p'driving_value.y) & " p.y'dv=" & to_string(p.y'driving_value);
    wait;
  end process;
  d2: process begin
    p.y <= "0Z";
    wait for 1500 ps;
    p.y(0) <= 'H';
    wait;
  end process;
  mon: process (p) begin
    report time'image(now) & " p=" & std_logic'image(p.x) & to_string(p.y) & " x'last_event=" & time'image(p.x'last_event)
      & " y'last_value=" & to_string(p.y'last_value) & " p'last_event=" & time'image(p'last_event);
  end process;
  frc: process begin
    wait for 4 ns;
    p.y <= force "11";
    wait for 1 ns;
    report "forced p.y=" & to_string(p.y);
    p.y(1) <= release;
    wait for 1 ns;
    report "part released p.y=" & to_string(p.y);
    p.y <= release;
    wait;
  end process;
end;
