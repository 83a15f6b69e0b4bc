library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  constant metas : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
  signal bus65 : std_logic_vector(64 downto 0);
  signal bus_up : std_logic_vector(1 to 9);
  signal wire : std_logic;
  signal step : natural := 0;

  function pattern(n, seed, width : natural) return std_ulogic_vector is
    variable v : std_ulogic_vector(width - 1 downto 0);
  begin
    for i in v'range loop
      v(i) := metas((i * seed + n * 5 + seed) mod 9);
    end loop;
    return v;
  end function;
begin
  driver_a : process
  begin
    for n in 0 to 26 loop
      bus65 <= pattern(n, 1, 65);
      bus_up <= metas;
      wire <= metas(n mod 9);
      wait for 1 ns;
    end loop;
    wait;
  end process;

  driver_b : process
  begin
    for n in 0 to 26 loop
      bus65 <= pattern(n, 4, 65);
      bus_up <= metas(n mod 9) & metas(n mod 9) & metas(n mod 9) & metas(n mod 9) & metas(n mod 9)
        & metas(n mod 9) & metas(n mod 9) & metas(n mod 9) & metas(n mod 9);
      wire <= metas((n / 9) mod 9);
      wait for 1 ns;
    end loop;
    wait;
  end process;

  driver_c : process
  begin
    for n in 0 to 26 loop
      if n mod 3 = 0 then
        bus65 <= (others => 'Z');
      else
        bus65 <= pattern(n, 7, 65);
      end if;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  bus_up <= "ZZZZHLZZZ";
  wire <= 'Z' when step mod 2 = 0 else 'H';

  monitor : process
    variable h : natural := 0;
  begin
    wait for 0 ns;
    for n in 0 to 26 loop
      wait for 500 ps;
      step <= n;
      for i in bus65'range loop
        h := (h * 3 + std_ulogic'pos(bus65(i))) mod 1000003;
      end loop;
      if n mod 9 = 0 then
        report "at " & integer'image(n) & " bus " & to_string(bus65) & " up " & to_string(bus_up) & " hex "
          & to_hstring(bus65) & " wire " & std_ulogic'image(wire);
      end if;
      report "up " & to_string(bus_up) & " wire " & std_ulogic'image(wire);
      wait for 500 ps;
    end loop;
    report "checksum " & integer'image(h);
    wait;
  end process;
end architecture;
