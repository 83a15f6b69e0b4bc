-- A bus functional model talking to a memory over a record of std_logic_vector signals, passed as an
-- inout record port: both sides drive the record and every element resolves. The transaction record
-- between the test sequencer and the BFM has unconstrained elements closed by a subtype.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_rec_t is record
    addr  : std_logic_vector;
    wdata : std_logic_vector;
    rdata : std_logic_vector;
    we    : std_logic;
    req   : std_logic;
    ack   : std_logic;
  end record;
  subtype bus8_t is bus_rec_t(addr(3 downto 0), wdata(7 downto 0), rdata(7 downto 0));

  constant bus8_idle : bus8_t := (addr => (others => 'Z'), wdata => (others => 'Z'),
                                  rdata => (others => 'Z'), we => 'Z', req => 'Z', ack => 'Z');

  procedure write_bus(signal b : inout bus8_t; signal clk : in std_logic;
                      addr : natural; data : std_logic_vector(7 downto 0));
  procedure read_bus(signal b : inout bus8_t; signal clk : in std_logic;
                     addr : natural; variable data : out std_logic_vector(7 downto 0));
end package;

package body bus_pkg is
  procedure write_bus(signal b : inout bus8_t; signal clk : in std_logic;
                      addr : natural; data : std_logic_vector(7 downto 0)) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, b.addr'length));
    b.wdata <= data;
    b.we <= '1';
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1';
    b.req <= '0';
    b.we <= '0';
    b.wdata <= (others => 'Z');
    wait until rising_edge(clk) and b.ack = '0';
  end procedure;

  procedure read_bus(signal b : inout bus8_t; signal clk : in std_logic;
                     addr : natural; variable data : out std_logic_vector(7 downto 0)) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, b.addr'length));
    b.we <= '0';
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1';
    data := b.rdata;
    b.req <= '0';
    wait until rising_edge(clk) and b.ack = '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity memory is
  generic (depth : positive := 16);
  port (clk : in std_logic; b : inout bus8_t);
end entity;

architecture rtl of memory is
  type mem_t is array (0 to depth - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => x"00");
begin
  b.addr <= (others => 'Z');
  b.wdata <= (others => 'Z');
  b.we <= 'Z';
  b.req <= 'Z';
  serve : process (clk)
    variable index : natural;
  begin
    if rising_edge(clk) then
      if b.req = '1' and b.ack /= '1' then
        index := to_integer(unsigned(b.addr));
        if b.we = '1' then
          mem(index) <= b.wdata;
          b.rdata <= (others => 'Z');
        else
          b.rdata <= mem(index);
        end if;
        b.ack <= '1';
      elsif b.req = '0' then
        b.ack <= '0';
        b.rdata <= (others => 'Z');
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal b : bus8_t := bus8_idle;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.memory generic map (depth => 16) port map (clk => clk, b => b);

  b.rdata <= (others => 'Z');
  b.ack <= 'Z';

  sequencer : process
    variable d : std_logic_vector(7 downto 0);
    variable errors : natural := 0;
  begin
    b.addr <= (others => '0');
    b.wdata <= (others => 'Z');
    b.we <= '0';
    b.req <= '0';
    wait until rising_edge(clk);
    for i in 0 to 7 loop
      write_bus(b, clk, i, std_logic_vector(to_unsigned(i * 17 + 3, 8)));
    end loop;
    for i in 7 downto 0 loop
      read_bus(b, clk, i, d);
      if d /= std_logic_vector(to_unsigned(i * 17 + 3, 8)) then
        errors := errors + 1;
        report "mismatch at " & integer'image(i) & ": " & to_hstring(d) severity error;
      end if;
    end loop;
    read_bus(b, clk, 3, d);
    report "addr 3 reads " & to_hstring(d) & " at " & time'image(now);
    report "bus idle wdata " & to_string(b.wdata) & " ack " & std_logic'image(b.ack);
    report "errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
