library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity leaf is
  generic (INIT : std_logic_vector; TABLE : slv_array; NAME : string);
end entity;
architecture rtl of leaf is
  subtype init_t is INIT'subtype;
  subtype entry_t is TABLE'element;
  subtype name_t is NAME'subtype;
  signal r : init_t := INIT;
  signal e : entry_t;
begin
  e <= TABLE(TABLE'high);
  process
    function fmt(s : name_t) return string is begin return "<" & s & ">"; end function;
    variable nm : name_t := NAME;
  begin
    wait for 1 ns;
    report fmt(nm) & " init " & integer'image(init_t'length) & integer'image(init_t'left) & " entry " & integer'image(entry_t'length)
      & integer'image(entry_t'right) & " name " & integer'image(name_t'length) & " r " & to_string(r) & " e " & to_string(e);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  constant T1 : slv_array(0 to 1)(3 downto 1) := ("101", "110");
begin
  u1: entity work.leaf generic map (INIT => "0110", TABLE => T1, NAME => "first");
  u2: entity work.leaf generic map (INIT => x"F0", TABLE => (0 => "01"), NAME => "second");
end architecture;
