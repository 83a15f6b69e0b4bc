library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_if is
  type bus_rec is record
    addr  : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(7 downto 0);
    rdata : std_logic_vector(7 downto 0);
    we, req, ack : std_logic;
  end record;
  constant BUS_IDLE : bus_rec := (addr => (others => 'Z'), wdata => (others => 'Z'), rdata => (others => 'Z'),
                                  we => 'Z', req => 'Z', ack => 'Z');
  constant MASTER_INIT : bus_rec := (addr => x"00", wdata => x"00", rdata => (others => 'Z'), we => '0', req => '0', ack => 'Z');
  procedure write(signal b : inout bus_rec; signal clk : in std_logic; a, d : natural);
  procedure read(signal b : inout bus_rec; signal clk : in std_logic; a : natural; variable d : out natural);
end package;
package body bus_if is
  procedure write(signal b : inout bus_rec; signal clk : in std_logic; a, d : natural) is
  begin
    b.addr <= std_logic_vector(to_unsigned(a, 8));
    b.wdata <= std_logic_vector(to_unsigned(d, 8));
    b.we <= '1';
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1';
    b.req <= '0';
    b.we <= '0';
    wait until rising_edge(clk);
  end procedure;
  procedure read(signal b : inout bus_rec; signal clk : in std_logic; a : natural; variable d : out natural) is
  begin
    b.addr <= std_logic_vector(to_unsigned(a, 8));
    b.we <= '0';
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1';
    d := to_integer(unsigned(b.rdata));
    b.req <= '0';
    wait until rising_edge(clk);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_if.all;
entity mem_slave is
  port (clk : in std_logic; b : inout bus_rec);
end entity;
architecture rtl of mem_slave is
  type mem_t is array (0 to 255) of std_logic_vector(7 downto 0);
begin
  process
    variable mem : mem_t := (others => x"00");
  begin
    b <= BUS_IDLE;
    b.ack <= '0';
    loop
      wait until rising_edge(clk);
      if b.req = '1' and b.ack = '0' then
        if b.we = '1' then
          mem(to_integer(unsigned(b.addr))) := b.wdata;
        else
          b.rdata <= mem(to_integer(unsigned(b.addr)));
        end if;
        b.ack <= '1';
      else
        b.ack <= '0';
        b.rdata <= (others => 'Z');
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_if.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal b : bus_rec;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  slave : entity work.mem_slave port map (clk, b);
  master : process
    variable d : natural;
  begin
    b <= MASTER_INIT;
    wait until rising_edge(clk);
    for i in 0 to 4 loop
      write(b, clk, i * 3, 100 + i);
    end loop;
    for i in 4 downto 0 loop
      read(b, clk, i * 3, d);
      report "read " & integer'image(i * 3) & " = " & integer'image(d) & " at " & time'image(now);
    end loop;
    read(b, clk, 1, d);
    report "unwritten " & integer'image(d) & " rdata now " & to_string(b.rdata) & " ack " & std_logic'image(b.ack);
    stop <= true;
    wait;
  end process;
end architecture;
