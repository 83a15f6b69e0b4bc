library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_bfm is
  procedure bus_write(signal clk : in std_logic; signal req : out std_logic; signal we : out std_logic;
                      signal addr : out std_logic_vector; signal wdata : out std_logic_vector;
                      signal ack : in std_logic; a : natural; d : natural);
  procedure bus_read(signal clk : in std_logic; signal req : out std_logic; signal we : out std_logic;
                     signal addr : out std_logic_vector; signal rdata : in std_logic_vector;
                     signal ack : in std_logic; a : natural; variable d : out natural);
end package;

package body bus_bfm is
  procedure bus_write(signal clk : in std_logic; signal req : out std_logic; signal we : out std_logic;
                      signal addr : out std_logic_vector; signal wdata : out std_logic_vector;
                      signal ack : in std_logic; a : natural; d : natural) is
  begin
    wait until rising_edge(clk);
    req <= '1';
    we <= '1';
    addr <= std_logic_vector(to_unsigned(a, addr'length));
    wdata <= std_logic_vector(to_unsigned(d, wdata'length));
    wait until rising_edge(clk) and ack = '1' for 100 ns;
    assert ack = '1' report "write timed out at " & integer'image(a) severity error;
    req <= '0';
    we <= '0';
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal req : out std_logic; signal we : out std_logic;
                     signal addr : out std_logic_vector; signal rdata : in std_logic_vector;
                     signal ack : in std_logic; a : natural; variable d : out natural) is
  begin
    wait until rising_edge(clk);
    req <= '1';
    we <= '0';
    addr <= std_logic_vector(to_unsigned(a, addr'length));
    wait until rising_edge(clk) and ack = '1' for 100 ns;
    assert ack = '1' report "read timed out at " & integer'image(a) severity error;
    d := to_integer(unsigned(rdata));
    req <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_bfm.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal req, we, ack : std_logic := '0';
  signal addr : std_logic_vector(7 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
  type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  slave : process (clk)
    variable mem : mem_t := (others => (others => '0'));
    variable wait_states : natural := 0;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req = '1' and ack = '0' then
        if wait_states < to_integer(unsigned(addr(1 downto 0))) then
          wait_states := wait_states + 1;
        else
          wait_states := 0;
          ack <= '1';
          if we = '1' then
            mem(to_integer(unsigned(addr))) := wdata;
          else
            rdata <= mem(to_integer(unsigned(addr)));
          end if;
        end if;
      end if;
    end if;
  end process;

  master : process
    variable d, sum, errs : natural := 0;
  begin
    for i in 0 to N - 1 loop
      bus_write(clk, req, we, addr, wdata, ack, i mod 256, (i * 31) mod 65536);
      bus_read(clk, req, we, addr, rdata, ack, i mod 256, d);
      if d /= (i * 31) mod 65536 then
        errs := errs + 1;
      end if;
      sum := (sum + d) mod 1000003;
    end loop;
    report "transfers " & integer'image(2 * N) & " sum " & integer'image(sum) & " errors " &
      integer'image(errs) & " at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
