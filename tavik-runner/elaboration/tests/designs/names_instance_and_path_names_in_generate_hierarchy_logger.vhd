-- A logging package used across a hierarchy: each unit tags its messages with 'INSTANCE_NAME or
-- 'PATH_NAME of a signal, a generic or a process label, through for and if generates, a block, a component
-- instance and a procedure in a package; the bench counts the messages per source through a shared
-- protected log.
library ieee;
use ieee.std_logic_1164.all;

package log_pkg is
  type log_t is protected
    procedure note(source, text : string);
    impure function count return natural;
  end protected;
  shared variable log : log_t;
  procedure tell(source : string; value : integer);
end package;

package body log_pkg is
  type log_t is protected body
    variable n : natural := 0;
    procedure note(source, text : string) is
    begin
      n := n + 1;
      report source & ": " & text;
    end procedure;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;

  procedure tell(source : string; value : integer) is
  begin
    log.note(source, "value " & integer'image(value) & " from " & tell'path_name);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;

entity leaf is
  generic (ID : natural);
  port (d : in std_ulogic);
end entity;

architecture a of leaf is
  signal local : std_ulogic;
begin
  local <= d;
  reporter : process
    variable seen : natural := 0;
  begin
    wait for ID * 1 ns;
    log.note(local'path_name, "leaf " & integer'image(ID));
    log.note(reporter'instance_name, "process of leaf " & integer'image(ID) & ", generic " & ID'simple_name);
    tell(leaf'path_name, ID);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;

entity middle is
  generic (WIDTH : positive);
  port (bus_in : in std_ulogic_vector(WIDTH - 1 downto 0));
end entity;

architecture structure of middle is
  component leaf is
    generic (ID : natural);
    port (d : in std_ulogic);
  end component;
begin
  lanes : for i in 0 to WIDTH - 1 generate
    even : if i mod 2 = 0 generate
      u : component leaf generic map (ID => 10 + i) port map (d => bus_in(i));
    else generate
      constant tag : string := "odd lane";
    begin
      u : entity work.leaf generic map (ID => 20 + i) port map (d => bus_in(i));
      checker : process
      begin
        wait for 50 ns;
        log.note(tag'path_name, tag & " " & integer'image(i));
        wait;
      end process;
    end generate;
  end generate;

  wrap : block
    signal inner : std_ulogic;
  begin
    inner <= bus_in(0);
    process
    begin
      wait for 60 ns;
      log.note(inner'path_name & " / " & inner'instance_name, "block signal");
      wait;
    end process;
  end block;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.log_pkg.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  signal lines : std_ulogic_vector(2 downto 0) := "101";
begin
  dut : entity work.middle generic map (WIDTH => 3) port map (bus_in => lines);

  done : process
  begin
    wait for 100 ns;
    log.note(tb'path_name & " " & done'path_name & " " & lines'instance_name, "messages so far "
      & integer'image(log.count));
    log.note(work.log_pkg'path_name, "package path");
    finish;
  end process;
end architecture;
