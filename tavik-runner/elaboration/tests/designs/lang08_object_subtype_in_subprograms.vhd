library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  function info(a : slv_array; s : string) return string is
    subtype e_t is a'element;
    subtype a_t is a'subtype;
    subtype s_t is s'subtype;
    subtype s2_t is s_t;
  begin
    return integer'image(e_t'length) & integer'image(e_t'left) & integer'image(a_t'length) & integer'image(a_t'low)
      & integer'image(s_t'high) & integer'image(s2_t'length) & boolean'image(a_t'ascending) & integer'image(a_t'element'high);
  end function;
begin
  process
    variable v : slv_array(2 to 3)(5 downto 1);
    constant str : string := "hello";
    subtype st is str'subtype;
  begin
    report info(v, str(2 to 4)) & " " & integer'image(st'right);
    wait;
  end process;
end architecture;
