package wired_pkg is
  -- A four-valued open-collector line: released, pulled low, weak high, conflict.
  type wire_state is (released, low, weak_high, conflict);
  type wire_vector is array (natural range <>) of wire_state;
  function resolve_wire(drivers : wire_vector) return wire_state;
  subtype wire is resolve_wire wire_state;
  type wire_bus is array (natural range <>) of wire;

  -- An integer sum resolution, for counting active requesters.
  type int_vector is array (natural range <>) of integer;
  function sum(values : int_vector) return integer;
  subtype summed is sum integer;
end package wired_pkg;

package body wired_pkg is
  function resolve_wire(drivers : wire_vector) return wire_state is
    variable result : wire_state := released;
  begin
    for i in drivers'range loop
      case drivers(i) is
        when released => null;
        when low =>
          if result = weak_high then
            result := low;
          elsif result /= conflict then
            result := low;
          end if;
        when weak_high =>
          if result = released then
            result := weak_high;
          end if;
        when conflict => result := conflict;
      end case;
    end loop;
    return result;
  end function resolve_wire;

  function sum(values : int_vector) return integer is
    variable total : integer := 0;
  begin
    for i in values'range loop
      total := total + values(i);
    end loop;
    return total;
  end function sum;
end package body wired_pkg;

use work.wired_pkg.all;

entity node is
  generic (ID : natural; PULL_AT : time; RELEASE_AT : time);
  port (line : inout wire; lanes : out wire_bus(0 to 2); active : out summed := 0);
end entity node;

architecture behav of node is
begin
  process
  begin
    line <= released;
    lanes <= (others => released);
    active <= 0;
    wait for PULL_AT;
    line <= low;
    lanes(ID mod 3) <= low;
    active <= 1;
    wait for 1 ps;
    report "node " & integer'image(ID) & " sees " & wire_state'image(line);
    wait for RELEASE_AT - PULL_AT - 1 ps;
    line <= released;
    lanes(ID mod 3) <= weak_high;
    active <= 0;
    wait;
  end process;
end architecture behav;

use work.wired_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal line : wire;
  signal lanes : wire_bus(0 to 2);
  signal active : summed := 0;
begin
  pullup : line <= weak_high;

  n0 : entity work.node generic map (0, 10 ns, 30 ns) port map (line, lanes, active);
  n1 : entity work.node generic map (1, 20 ns, 40 ns) port map (line, lanes, active);
  n2 : entity work.node generic map (2, 25 ns, 35 ns) port map (line, lanes, active);

  monitor : process (line, active)
  begin
    report "t=" & time'image(now) & " line=" & wire_state'image(line) & " active=" & integer'image(active);
  end process;

  final : process
  begin
    wait for 50 ns;
    for i in lanes'range loop
      report "lane " & integer'image(i) & " = " & wire_state'image(lanes(i));
    end loop;
    assert line = weak_high report "line should be pulled up" severity error;
    wait;
  end process;
end architecture sim;
