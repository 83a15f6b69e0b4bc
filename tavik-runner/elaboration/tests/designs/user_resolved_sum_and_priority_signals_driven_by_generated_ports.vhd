library ieee;
use ieee.std_logic_1164.all;
package res_pkg is
  type int_arr is array (natural range <>) of integer;
  function sum_all(v : int_arr) return integer;
  subtype sum_int is sum_all integer;
  type level_t is (NONE, LOW, MID, HIGH);
  type level_arr is array (natural range <>) of level_t;
  function highest(v : level_arr) return level_t;
  subtype prio_level is highest level_t;
  type prio_vec is array (natural range <>) of prio_level;
end package;
package body res_pkg is
  function sum_all(v : int_arr) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end function;
  function highest(v : level_arr) return level_t is
    variable m : level_t := NONE;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;
entity requester is
  generic (ID : natural);
  port (clk : in std_logic; load : out sum_int := 0; req : out prio_vec(0 to 1) := (others => NONE));
end entity;
architecture beh of requester is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      n := n + 1;
      load <= (n * (ID + 1)) mod 7;
      req(0) <= level_t'val((n + ID) mod 4);
      if n mod 5 = ID then req(1) <= HIGH; else req(1) <= NONE; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal total_load : sum_int;
  signal reqs : prio_vec(0 to 1);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  g : for i in 0 to 3 generate
    u : entity work.requester generic map (ID => i) port map (clk => clk, load => total_load, req => reqs);
  end generate;
  total_load <= 100;   -- a constant extra driver
  process
    variable acc : integer := 0;
    variable hist : integer_vector(0 to 3) := (others => 0);
  begin
    for i in 1 to 500 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      acc := acc + total_load;
      hist(level_t'pos(reqs(0))) := hist(level_t'pos(reqs(0))) + 1;
      if reqs(1) = HIGH then hist(3) := hist(3) + 1000; end if;
    end loop;
    report "total load acc " & integer'image(acc) & " levels " & integer'image(hist(0)) & " " & integer'image(hist(1)) & " "
      & integer'image(hist(2)) & " " & integer'image(hist(3)) & " now " & level_t'image(reqs(0)) & "/" & level_t'image(reqs(1));
    stop <= true;
    wait;
  end process;
end architecture;
