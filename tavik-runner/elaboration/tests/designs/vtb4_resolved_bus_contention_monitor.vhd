-- Three tri-state drivers share a std_logic bus with a weak pull-up: the bench enables them one at a
-- time, then two at once with equal and with different values, then none, and a monitor reports each
-- resolved value with is_x, to_x01, to_ux01 and 'H'/'L' strengths; a bus-keeper checks that the bus
-- never floats while an enable is high, and a vector bus shows per-element resolution.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal bus_line : std_logic := 'Z';
  signal vbus : std_logic_vector(3 downto 0) := (others => 'Z');
  signal en : std_logic_vector(0 to 2) := "000";
  signal vals : std_logic_vector(0 to 2) := "000";
  signal step : natural := 0;
begin
  drivers : for i in 0 to 2 generate
    bus_line <= vals(i) when en(i) = '1' else 'Z';
  end generate;
  bus_line <= 'H'; -- the pull-up

  vbus <= "10ZL" when en(0) = '1' else "ZZZZ";
  vbus <= "1Z0H" when en(1) = '1' else "ZZZZ";
  vbus <= "W-ZZ" when en(2) = '1' else "ZZZZ";

  monitor : process (bus_line, vbus)
  begin
    report "step " & integer'image(step) & ": bus " & std_logic'image(bus_line) & " is_x " &
      boolean'image(is_x(bus_line)) & " x01 " & std_logic'image(to_x01(bus_line)) & " ux01 " &
      std_logic'image(to_ux01(bus_line)) & " vbus " & to_string(vbus) & " x01z " & to_string(to_x01z(vbus));
  end process;

  keeper : process (en, bus_line)
  begin
    if en /= "000" and (bus_line = 'Z' or bus_line = 'H') then
      report "bus floats with enables " & to_string(en) severity error;
    end if;
  end process;

  stimulus : process
    type step_t is record
      en, vals : std_logic_vector(0 to 2);
    end record;
    type steps_t is array (natural range <>) of step_t;
    constant steps : steps_t := (("100", "100"), ("010", "000"), ("001", "001"), ("110", "110"),
                                 ("011", "011"), ("101", "100"), ("000", "111"), ("111", "111"));
  begin
    wait for 1 ns;
    for s in steps'range loop
      step <= s + 1;
      en <= steps(s).en;
      vals <= steps(s).vals;
      wait for 10 ns;
    end loop;
    report "resolved(""01"") = " & std_logic'image(resolved(std_ulogic_vector'("01"))) & ", resolved(""LH"") = " &
      std_logic'image(resolved(std_ulogic_vector'("LH"))) & ", resolved("""") = " &
      std_logic'image(resolved(std_ulogic_vector'("")));
    wait;
  end process;
end architecture;
