-- Agents share an integer level and a flag through the fields of an inout record port, each field
-- converted both ways: out of the agent onto a resolved vector and an open-drain line, and back in.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type ctl_t is record
    level : integer;
    flag  : boolean;
  end record;
  function to_slv(n : integer) return std_logic_vector;
  function to_int(v : std_logic_vector) return integer;
  function to_sl(b : boolean) return std_logic;
  function to_b(s : std_logic) return boolean;
end package;
package body p is
  function to_slv(n : integer) return std_logic_vector is
  begin
    if n < 0 then return "ZZZZ"; end if;
    return std_logic_vector(to_unsigned(n, 4));
  end function;
  function to_int(v : std_logic_vector) return integer is
  begin
    if is_x(v) then return -1; end if;
    return to_integer(unsigned(v));
  end function;
  function to_sl(b : boolean) return std_logic is begin if b then return '0'; else return 'Z'; end if; end function;
  function to_b(s : std_logic) return boolean is begin return s = '0'; end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity agent is
  generic (ID : natural);
  port (c : inout ctl_t);
end entity;
architecture a of agent is
begin
  process
  begin
    c <= (-1, false);
    wait for ID * 2 ns;
    c <= (ID * 3, true);
    wait for 1 ns;
    report "agent " & integer'image(ID) & " sees level=" & integer'image(c.level) & " flag=" & boolean'image(c.flag);
    c <= (-1, false);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal lv : std_logic_vector(3 downto 0);
  signal busy_n : std_logic;
begin
  busy_n <= 'H';
  g : for i in 1 to 2 generate
    a : entity work.agent generic map (i)
      port map (to_slv(c.level) => to_int(lv), to_sl(c.flag) => to_b(busy_n));
  end generate;
  process (lv, busy_n)
  begin
    report "lv=" & to_string(lv) & " busy_n=" & std_logic'image(busy_n);
  end process;
end architecture;
