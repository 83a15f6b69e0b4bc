library ieee;
use ieee.std_logic_1164.all;
package kinds is
  type kind_t is (k_add, k_mul, k_pass, k_neg);
  type kind_list is array (natural range <>) of kind_t;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.kinds.all;
entity unit is
  generic (K : kind_t; W : positive; USE_REG : boolean := false);
  port (a, b : in integer; y : out integer);
end entity;
architecture rtl of unit is
  signal t : integer;
begin
  g: case K generate
    when k_add => t <= a + b;
    when k_mul => t <= a * b;
    when alt_neg: k_neg =>
      t <= -a;
    when others => t <= a;
  end generate g;
  r: if USE_REG generate
    y <= t after 1 ns;
  else generate
    y <= t;
  end generate;
  gw: case W generate
    when 1 to 8 => process begin report "narrow " & g'path_name & " " & gw'path_name; wait; end process;
    when others => process begin report "wide " & kind_t'image(K); wait; end process;
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.kinds.all;
entity tb is
  generic (KINDS_G : kind_list := (k_add, k_mul, k_neg, k_pass));
end entity;
architecture sim of tb is
  type int_arr is array (natural range <>) of integer;
  signal ys : int_arr(KINDS_G'range);
begin
  gen: for i in KINDS_G'range generate
    u: entity work.unit generic map (K => KINDS_G(i), W => 4 * (i + 1), USE_REG => i mod 2 = 1) port map (a => 6, b => 7, y => ys(i));
  end generate;
  ek: for k in kind_t generate
    constant name : string := kind_t'image(k);
  begin
    chk: if k = k_pass generate
      process begin report "enum gen " & name & " " & chk'path_name; wait; end process;
    end generate;
  end generate;
  process begin
    wait for 2 ns;
    for i in ys'range loop report "y" & integer'image(i) & " " & integer'image(ys(i)); end loop;
    wait;
  end process;
end architecture;
