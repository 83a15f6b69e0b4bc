-- A bench names the fields of its bus record with aliases and hands those aliases to BFM procedures as
-- signal actuals. The DUT is reached through a component declared in a package whose inout port is the
-- whole record; a procedure local to the driving process looks at 'driving and 'driving_value of the
-- fields it drives, and releases them so that the DUT's answer shows through.
library ieee;
use ieee.std_logic_1164.all;

package pins_pkg is
  type pins_t is record
    cmd : std_logic_vector(1 downto 0);
    dat : std_logic_vector(3 downto 0);
    busy : std_logic;
  end record;
  component echo_unit is
    port (pins : inout pins_t);
  end component;
  procedure pulse(signal s : out std_logic_vector; constant v : std_logic_vector; constant width : time);
end package;

package body pins_pkg is
  procedure pulse(signal s : out std_logic_vector; constant v : std_logic_vector; constant width : time) is
  begin
    s <= v;
    wait for width;
    s <= (s'range => 'Z');
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.pins_pkg.all;

entity echo_unit is
  port (pins : inout pins_t);
end entity;

architecture model of echo_unit is
begin
  pins.cmd <= "ZZ";
  process
  begin
    pins.dat <= "ZZZZ";
    pins.busy <= '0';
    wait until pins.cmd = "01" or pins.cmd = "10";
    pins.busy <= '1';
    wait until pins.cmd = "ZZ";
    wait for 2 ns;
    -- answer with the complement of what the bench left on the data lines
    pins.dat <= not pins.dat'last_value when pins.cmd'last_value = "01" else "1010";
    wait for 5 ns;
    pins.busy <= '0';
    wait for 1 ns;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.pins_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal pins : pins_t := (cmd => "ZZ", dat => "ZZZZ", busy => 'Z');
  alias cmd is pins.cmd;
  alias dat : std_logic_vector(3 downto 0) is pins.dat;
  alias busy is pins.busy;
begin
  u : component echo_unit port map (pins => pins);

  drive : process
    procedure show(constant label_text : string) is
    begin
      report label_text & ": cmd driving " & boolean'image(cmd'driving) & " (" & to_string(cmd'driving_value)
        & "), dat " & to_string(dat) & ", busy " & std_logic'image(busy);
    end procedure;
  begin
    cmd <= "ZZ";
    dat <= "ZZZZ";
    busy <= 'Z';
    wait for 1 ns;
    show("idle");
    dat <= "0110";
    pulse(cmd, "01", 3 ns);
    show("after command 1");
    dat <= "ZZZZ";
    wait until busy = '0';
    wait for 0 ns;
    show("answer 1");
    wait for 5 ns;
    pulse(cmd, "10", 3 ns);
    wait until busy = '0' for 20 ns;
    show("answer 2");
    wait;
  end process;
end architecture;
