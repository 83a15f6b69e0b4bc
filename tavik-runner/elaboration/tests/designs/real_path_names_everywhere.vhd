-- Path and instance names as logging libraries use them to label messages: 'path_name and
-- 'instance_name of entities, architectures, signals, generics, processes, generate blocks, blocks,
-- subprograms and their parameters, and of objects of packages, read in nested hierarchies.
package names_pkg is
  constant version : string := "1.0";
  function where_am_i(tag : string) return string;
end package;

package body names_pkg is
  function where_am_i(tag : string) return string is
  begin
    return tag & " in " & where_am_i'path_name;
  end function;
end package body;

use work.names_pkg.all;

entity leaf is
  generic (id : natural);
  port (x : in bit);
end entity;

architecture rtl of leaf is
  signal local : bit;
begin
  local <= x;
  named : process
    procedure show(value : integer) is
    begin
      report "leaf " & integer'image(value) & ": " & local'path_name & " | " & local'instance_name
        & " | " & show'path_name & " | " & value'path_name;
    end procedure;
  begin
    show(id);
    report "entity " & leaf'path_name & " | " & leaf'instance_name & " | " & rtl'path_name & " | generic "
      & id'path_name & " | process " & named'path_name;
    wait;
  end process;
end architecture;

use work.names_pkg.all;

entity tb is
end entity;

architecture top of tb is
  signal s : bit := '0';
  component leaf is
    generic (id : natural);
    port (x : in bit);
  end component;
begin
  level1 : block
    signal inner : bit;
  begin
    gen : for i in 1 to 2 generate
      u : entity work.leaf generic map (id => i) port map (x => s);
    end generate;
    c : leaf generic map (id => 9) port map (x => inner);
    assert false report "block " & level1'path_name & " | " & inner'path_name & " | " & inner'instance_name severity note;
  end block;

  process
  begin
    report where_am_i("function") & " | " & version'path_name;
    wait;
  end process;
end architecture;
