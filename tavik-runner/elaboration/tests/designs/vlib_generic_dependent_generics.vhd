-- Generics whose subtypes read the generics before them: a vector sized by a generic, an array of
-- open vectors sized by a generic, and a record with a field sized by a generic; through entity
-- instances, component instances and a configuration.
library ieee;
use ieee.std_logic_1164.all;

package gen_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type cfg_t is record
    id   : natural;
    mask : std_logic_vector;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.gen_pkg.all;

entity regbank is
  generic (
    n     : positive;
    w     : positive;
    reset : std_logic_vector(w - 1 downto 0);
    table : slv_array(0 to n - 1);
    cfg   : cfg_t(mask(w - 1 downto 0))
  );
  port (q : out std_logic_vector(w - 1 downto 0));
end entity;

architecture rtl of regbank is
begin
  process
  begin
    q <= reset;
    report regbank'instance_name & " n=" & integer'image(n) & " w=" & integer'image(w) & " reset=" & to_hstring(reset) & " table'range=" & integer'image(table'left) & " to " & integer'image(table'right) & " elem=" & integer'image(table(0)'length) & " t(n-1)=" & to_hstring(table(n - 1)) & " cfg=" & integer'image(cfg.id) & "/" & to_string(cfg.mask) & " mask'left=" & integer'image(cfg.mask'left);
    wait for 1 ns;
    q <= reset and cfg.mask;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.gen_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component regbank is
    generic (
      n     : positive;
      w     : positive;
      reset : std_logic_vector(w - 1 downto 0);
      table : slv_array(0 to n - 1);
      cfg   : cfg_t(mask(w - 1 downto 0))
    );
    port (q : out std_logic_vector(w - 1 downto 0));
  end component;
  constant T3 : slv_array(4 to 6)(3 downto 0) := (x"1", x"2", x"3");
  signal q1 : std_logic_vector(7 downto 0);
  signal q2 : std_logic_vector(3 downto 0);
  signal q3 : std_logic_vector(11 downto 0);
begin
  u1 : entity work.regbank
    generic map (n => 2, w => 8, reset => x"A5", table => (x"11", x"22"), cfg => (7, x"F0"))
    port map (q1);
  u2 : regbank
    generic map (n => 3, w => 4, reset => "1001", table => T3, cfg => (id => 9, mask => "0011"))
    port map (q => q2);
  u3 : entity work.regbank
    generic map (n => 1, w => 12, reset => x"FFF", table => (0 => x"ABCD"), cfg => (id => 1, mask => (11 downto 8 => '1', others => '0')))
    port map (q3);

  process
  begin
    wait for 2 ns;
    report "q1 " & to_hstring(q1) & " q2 " & to_string(q2) & " q3 " & to_hstring(q3);
    wait;
  end process;
end architecture;
