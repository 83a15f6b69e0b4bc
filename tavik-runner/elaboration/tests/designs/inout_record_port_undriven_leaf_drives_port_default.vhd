library ieee;
use ieee.std_logic_1164.all;

package bus_pkg is
  type bus_t is record
    req : std_logic;
    ack : std_logic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

-- drives only the acknowledge of its inout port: the request leaf has no source inside and drives
-- the port's default
entity responder is
  generic (DEFAULT_REQ : std_logic);
  port (clk : in std_logic; b : inout bus_t := (DEFAULT_REQ, 'Z'));
end entity;

architecture rtl of responder is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      b.ack <= 'Z';
      if b.req = '1' then
        b.ack <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal bus_u, bus_z, bus_l : bus_t;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  -- no port default: 'U' on the request leaf
  r_u : entity work.responder generic map (DEFAULT_REQ => 'U') port map (clk => clk, b => bus_u);
  -- a default of 'Z' leaves the request to the test bench
  r_z : entity work.responder generic map (DEFAULT_REQ => 'Z') port map (clk => clk, b => bus_z);
  -- a weak low default loses against the test bench's strong '1'
  r_l : entity work.responder generic map (DEFAULT_REQ => 'L') port map (clk => clk, b => bus_l);

  host : process
    procedure show(name : string; signal b : in bus_t) is
    begin
      report name & ": req " & std_logic'image(b.req) & " ack " & std_logic'image(b.ack);
    end procedure;
  begin
    bus_u <= (req => '0', ack => 'Z');
    bus_z <= (req => '0', ack => 'Z');
    bus_l <= (req => '0', ack => 'Z');
    wait for 1 ns;
    show("u", bus_u);
    show("z", bus_z);
    show("l", bus_l);
    bus_u.req <= '1';
    bus_z.req <= '1';
    bus_l.req <= '1';
    wait for 30 ns;
    show("u", bus_u);
    show("z", bus_z);
    show("l", bus_l);
    stop <= true;
    wait;
  end process;
end architecture;
