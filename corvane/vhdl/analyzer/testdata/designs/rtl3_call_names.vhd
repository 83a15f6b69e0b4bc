-- Names on function results: parameterless calls selected and indexed, attributes of call results, unconstrained constants as case choices, attribute choices in a loop
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3n_pkg is
  type cfg_t is record
    data : std_ulogic_vector(7 downto 0);
    n : natural;
  end record;
  type tab_t is array (0 to 3) of cfg_t;
  function get_cfg return cfg_t;
  function get_tab return tab_t;
  function get_one(i : natural) return cfg_t;
  function slv(n : natural) return std_ulogic_vector;
  constant OP_A : std_ulogic_vector := "0011";
  constant OP_B : std_ulogic_vector := "0101";
  constant OP_C : std_ulogic_vector(3 downto 0) := OP_A or OP_B;
  constant OP_D : std_ulogic_vector := OP_A(2 to 3) & OP_B(0 to 1);
end package;
package body r3n_pkg is
  function get_cfg return cfg_t is begin return (x"5a", 3); end function;
  function get_tab return tab_t is begin return (others => get_cfg); end function;
  function get_one(i : natural) return cfg_t is begin return (std_ulogic_vector(to_unsigned(i, 8)), i); end function;
  function slv(n : natural) return std_ulogic_vector is
    variable r : std_ulogic_vector(n - 1 downto 0) := (others => '1');
  begin
    return r;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3n_pkg.all;
entity r3n_e is
  port (sel : in std_ulogic_vector(3 downto 0); o : out std_ulogic_vector(7 downto 0); n : out natural);
end entity;
architecture a of r3n_e is
  signal arr : std_ulogic_vector(7 downto 0);
  signal bitv : std_ulogic;
  constant S5 : std_ulogic_vector := slv(5);
  constant L : natural := S5'length;
  constant R : std_ulogic_vector := slv(6)(3 downto 1);
begin
  process(all)
  begin
    o <= get_cfg.data;
    n <= get_cfg.n + get_one(2).n + get_tab(3).data'length + L + R'length;
    bitv <= to_unsigned(5, 8)(2) xor get_cfg.data(1) xor get_one(1).data(0);
    case sel is
      when OP_A => o <= x"01";
      when OP_B => o <= x"02";
      when OP_C => o <= x"03";
      when OP_D => o <= x"04";
      when OP_A(0 to 1) & OP_B(1 to 2) => o <= x"05";
      when others => null;
    end case;
    for i in arr'range loop
      case i is
        when arr'high => bitv <= arr(i);
        when arr'low => bitv <= not arr(i);
        when others => null;
      end case;
    end loop;
  end process;
end architecture;
