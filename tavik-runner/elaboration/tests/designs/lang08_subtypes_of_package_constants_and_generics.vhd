library ieee;
use ieee.std_logic_1164.all;
package tables is
  type slv_array is array (natural range <>) of std_logic_vector;
  constant TABLE : slv_array := ("0001", "0010", "0100");
  subtype table_t is TABLE'subtype;
  subtype entry_t is TABLE'element;
  constant N : natural := table_t'length;
  constant EW : natural := entry_t'length;
  function lookup(i : natural) return entry_t;
end package;
package body tables is
  function lookup(i : natural) return entry_t is
    variable r : entry_t;
  begin
    r := TABLE(i);
    return r;
  end function;
end package body;
package gen_tables is
  generic (INIT : bit_vector);
  subtype word_t is INIT'subtype;
  constant WL : natural := word_t'length;
  function inverted return word_t;
end package;
package body gen_tables is
  function inverted return word_t is begin return not INIT; end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.tables.all;
entity tb is end entity;
architecture sim of tb is
  package g6 is new work.gen_tables generic map (INIT => "110010");
  package g3 is new work.gen_tables generic map (INIT => "001");
begin
  process begin
    report integer'image(N) & " " & integer'image(EW) & " " & to_string(lookup(2)) & " " & integer'image(table_t'high)
      & " " & boolean'image(entry_t'ascending) & " " & integer'image(g6.WL) & to_string(g6.inverted) & " " & integer'image(g3.WL)
      & to_string(g3.inverted) & " " & integer'image(g6.word_t'right);
    wait;
  end process;
end architecture;
