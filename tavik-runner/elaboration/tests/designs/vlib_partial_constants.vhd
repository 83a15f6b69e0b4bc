-- Constants and variables of partially constrained subtypes that take their open bounds from their
-- values: in a package, in an entity whose index range reads a generic, and in a process.
library ieee;
use ieee.std_logic_1164.all;

package pc_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type msg_t is record
    id   : natural;
    text : string;
    bits : std_logic_vector;
  end record;
  type msg_array is array (natural range <>) of msg_t;
  constant ROM : slv_array(0 to 2) := (x"12", x"34", x"56");
  constant OPEN_ROM : slv_array := (3 downto 1 => "101");
  constant HELLO : msg_t := (1, "hello", "11");
  constant MSGS : msg_array := ((1, "one", "0"), (2, "two", "1"));
  function show(m : msg_t) return string;
end package;

package body pc_pkg is
  function show(m : msg_t) return string is
  begin
    return integer'image(m.id) & ":" & m.text & "(" & integer'image(m.text'length) & "):" & to_string(m.bits);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.pc_pkg.all;

entity user is
  generic (n : positive);
end entity;

architecture a of user is
  constant LOCAL : slv_array(1 to n) := (others => ROM(n - 1));
  constant GREET : msg_t := (n, "n=" & integer'image(n), ROM(0)(0 to n));
begin
  process
    variable v : slv_array(0 to 1)(n downto 0);
    variable m : msg_t(text(1 to 4), bits(0 to 0));
  begin
    v := (others => (others => '1'));
    m := (n, "abcd", "1");
    report user'path_name & " LOCAL " & integer'image(LOCAL'left) & " to " & integer'image(LOCAL'right) & " elem " & integer'image(LOCAL(1)'length) & " " & to_hstring(LOCAL(n)) & " GREET " & show(GREET) & " v " & to_string(v(1)) & " m " & show(m);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.pc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  u2 : entity work.user generic map (2);
  u3 : entity work.user generic map (3);
  process
  begin
    report "ROM " & to_hstring(ROM(2)) & " OPEN_ROM " & integer'image(OPEN_ROM'left) & " downto " & integer'image(OPEN_ROM'right) & " " & to_string(OPEN_ROM(2)) & " HELLO " & show(HELLO) & " MSGS " & show(MSGS(0)) & " " & show(MSGS(1)) & " " & integer'image(MSGS'length);
    wait;
  end process;
end architecture;
