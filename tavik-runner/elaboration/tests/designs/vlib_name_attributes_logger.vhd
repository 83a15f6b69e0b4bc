-- A logger that names its callers with 'SIMPLE_NAME, 'PATH_NAME and 'INSTANCE_NAME: of package items,
-- of subprograms with their signatures, of objects in processes, generates, blocks and component
-- instances, and of a procedure's own parameters.
library ieee;
use ieee.std_logic_1164.all;

package log_pkg is
  constant LIB_TAG_C : natural := 0;
  constant LIB_TAG : string := LIB_TAG_C'path_name;
  procedure log(where : string; msg : string);
  procedure log_sig(signal s : in std_logic; msg : string);
  function fmt(x : integer; width : positive := 4) return string;
end package;

package body log_pkg is
  procedure log(where : string; msg : string) is
  begin
    report "[" & where & "] " & msg;
  end procedure;

  procedure log_sig(signal s : in std_logic; msg : string) is
  begin
    report "[" & s'simple_name & " " & s'path_name & "] " & msg & " from " & log_sig'path_name;
  end procedure;

  function fmt(x : integer; width : positive := 4) return string is
    constant img : string := integer'image(x);
  begin
    if img'length >= width then
      return img;
    end if;
    return (1 to width - img'length => '0') & img;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;

entity leaf is
  generic (id : natural);
  port (s : in std_logic);
end entity;

architecture a of leaf is
  signal local_copy : std_logic;
begin
  local_copy <= s;
  worker : process
    variable count : natural := id;
  begin
    wait for (id + 1) * 1 ns;
    log(count'path_name, "count " & fmt(count));
    log(count'instance_name, "instance");
    log_sig(local_copy, "local " & std_logic'image(local_copy));
    log(leaf'simple_name & "/" & worker'simple_name & "/" & a'simple_name, fmt(id, 2));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component leaf is
    generic (id : natural);
    port (s : in std_logic);
  end component;
  signal line_s : std_logic := '1';
begin
  g : for i in 0 to 1 generate
    b : block
      signal here : std_logic;
    begin
      here <= line_s;
      c : leaf generic map (i) port map (here);
    end block;
  end generate;
  direct : entity work.leaf generic map (5) port map (s => line_s);

  process
  begin
    log(LIB_TAG, "package constant " & fmt(42, 6) & " " & fmt(-7));
    log(fmt'path_name, "function path");
    log(tb'path_name & " " & tb'instance_name, "top");
    wait for 10 ns;
    log_sig(line_s, "top signal");
    wait;
  end process;
end architecture;
