-- Concurrent selected assignments with select? over a generic-width request vector, conditional
-- assignments with the condition operator, a concurrent procedure call as a protocol checker that
-- fails when a grant lasts too long, and the failure's exit status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_encoder is
  generic (width : positive := 4);
  port (req : in std_logic_vector(width - 1 downto 0); code : out natural; any : out std_logic);
end entity;

architecture rtl of prio_encoder is
begin
  process (all)
  begin
    code <= 0;
    for i in req'range loop
      if req(i) then
        code <= i;
        exit;
      end if;
    end loop;
  end process;
  any <= '1' when or req else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal req : std_logic_vector(3 downto 0) := "0000";
  signal code : natural;
  signal any, busy : std_logic;
  signal grant : std_logic_vector(1 downto 0);
  signal clk : std_logic := '0';

  procedure hold_check(signal clk : in std_logic; signal busy : in std_logic; constant limit : positive) is
    variable held : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      if busy then
        held := held + 1;
      else
        held := 0;
      end if;
      assert held <= limit
        report "busy held for " & integer'image(held) & " cycles at " & to_string(now) severity failure;
    end loop;
  end procedure;
begin
  enc : entity work.prio_encoder generic map (width => 4) port map (req, code, any);

  with req select? grant <=
    "11" when "1---",
    "10" when "01--",
    "01" when "001-",
    "00" when others;

  busy <= '1' when any and (req(3) or req(2)) else '0';

  hold_check(clk, busy, 3);

  clk <= not clk after 5 ns;

  process
    type req_list is array (natural range <>) of std_logic_vector(3 downto 0);
    constant reqs : req_list := ("0001", "0011", "0110", "1000", "0000", "0100", "0100", "1100", "0101", "0100");
  begin
    for i in reqs'range loop
      req <= reqs(i);
      wait until falling_edge(clk);
      report "req " & to_string(req) & " code " & integer'image(code) & " grant " & to_string(grant)
        & " any " & to_string(any) & " busy " & to_string(busy);
    end loop;
    report "all requests done";
    std.env.stop(0);
  end process;
end architecture;
