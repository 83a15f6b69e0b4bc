-- Incremental bindings whose component configuration covers instances that configuration
-- specifications bound to different entities: each instance's entity takes the generic actual.
library ieee;
use ieee.std_logic_1164.all;
entity gate_a is
  generic (tag : natural := 0);
  port (a, b : in std_logic; y : out std_logic; id : out natural);
end entity;
architecture rtl of gate_a is
begin
  y <= a and b;
  id <= 100 + tag;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity gate_o is
  generic (tag : natural := 0);
  port (a, b : in std_logic; y : out std_logic; id : out natural);
end entity;
architecture rtl of gate_o is
begin
  y <= a or b;
  id <= 200 + tag;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity gate_x is
  generic (tag : natural := 0);
  port (a, b : in std_logic; y : out std_logic; id : out natural);
end entity;
architecture rtl of gate_x is
begin
  y <= a xor b;
  id <= 300 + tag;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity gates is
  port (a, b : in std_logic; y : out std_logic_vector(0 to 5));
end entity;
architecture netlist of gates is
  component g2 is
    generic (tag : natural := 0);
    port (a, b : in std_logic; y : out std_logic; id : out natural);
  end component;
  component h2 is
    generic (tag : natural := 0);
    port (a, b : in std_logic; y : out std_logic; id : out natural);
  end component;
  type ids_t is array (0 to 5) of natural;
  signal id : ids_t;
  for u2, u0 : g2 use entity work.gate_a(rtl);
  for u4 : g2 use entity work.gate_x(rtl);
  for others : g2 use entity work.gate_o(rtl);
  for all : h2 use entity work.gate_x(rtl);
begin
  u0 : g2 port map (a, b, y(0), id(0));
  u1 : g2 port map (a, b, y(1), id(1));
  u2 : g2 port map (a, b, y(2), id(2));
  u3 : g2 port map (a, b, y(3), id(3));
  u4 : g2 port map (a, b, y(4), id(4));
  u5 : h2 port map (a, b, y(5), id(5));
  process
  begin
    wait for 1 ns;
    for i in id'range loop
      report "u" & integer'image(i) & " is " & integer'image(id(i));
    end loop;
    wait;
  end process;
end architecture;

configuration gates_cfg of gates is
  for netlist
    for u1, u0 : g2 generic map (tag => 1); end for;
    for others : g2 generic map (tag => 2); end for;
    for all : h2 generic map (tag => 3); end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture bench of tb is
  signal a, b : std_logic := '0';
  signal y : std_logic_vector(0 to 5);
begin
  dut : configuration work.gates_cfg port map (a, b, y);
  process
  begin
    a <= '1';
    wait for 2 ns;
    report "a=1 b=0: " & to_string(y);
    b <= '1';
    wait for 1 ns;
    report "a=1 b=1: " & to_string(y);
    wait;
  end process;
end architecture;
