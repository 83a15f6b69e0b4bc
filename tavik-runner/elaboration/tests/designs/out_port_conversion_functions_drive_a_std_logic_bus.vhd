library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity counter_src is
  generic (id : natural);
  port (o : out natural range 0 to 15; oe : in boolean);
end;
architecture a of counter_src is
begin
  process begin
    o <= id;
    wait for 1 ns;
    o <= id + 1;
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal bus4 : std_logic_vector(3 downto 0);
  signal en : std_logic_vector(0 to 2) := "100";
  function to_bus(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 4));
  end;
  function to_bus_z(n : natural) return std_logic_vector is
  begin
    if n mod 2 = 0 then return "ZZZZ"; end if;
    return std_logic_vector(to_unsigned(n, 4));
  end;
begin
  u0: entity work.counter_src generic map (2) port map (to_bus(o) => bus4, oe => true);
  u1: entity work.counter_src generic map (5) port map (to_bus_z(o) => bus4, oe => false);
  u2: entity work.counter_src generic map (8) port map (to_bus_z(o) => bus4, oe => false);
  process begin
    wait for 0 ns;
    report "bus4=" & to_string(bus4);
    wait for 2 ns;
    report "bus4=" & to_string(bus4);
    wait;
  end process;
end;
