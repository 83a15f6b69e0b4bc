library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package bfm_pkg is
  procedure bus_write(signal clk : in std_logic; signal addr : out std_logic_vector(7 downto 0);
                      signal data : out std_logic_vector(7 downto 0); signal we : out std_logic;
                      a, d : natural);
  procedure wait_cycles(signal clk : in std_logic; n : positive);
end;
package body bfm_pkg is
  procedure bus_write(signal clk : in std_logic; signal addr : out std_logic_vector(7 downto 0);
                      signal data : out std_logic_vector(7 downto 0); signal we : out std_logic;
                      a, d : natural) is
  begin
    wait until falling_edge(clk);
    addr <= std_logic_vector(to_unsigned(a, 8));
    data <= std_logic_vector(to_unsigned(d, 8));
    we <= '1';
    wait until falling_edge(clk);
    we <= '0';
    addr <= (others => 'Z');
    data <= (others => 'Z');
  end;
  procedure wait_cycles(signal clk : in std_logic; n : positive) is
  begin
    for i in 1 to n loop wait until rising_edge(clk); end loop;
  end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.bfm_pkg.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal addr, data : std_logic_vector(7 downto 0) := (others => 'Z');
  signal we : std_logic := '0';
  type mem_t is array (0 to 255) of std_logic_vector(7 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal bus_line : std_logic := 'Z';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  bus_line <= 'H';
  bus_line <= '0' when we = '1' else 'Z';
  process (clk) begin
    if rising_edge(clk) and we = '1' then
      mem(to_integer(unsigned(addr))) <= data;
    end if;
  end process;
  process
  begin
    bus_write(clk, addr, data, we, 10, 99);
    bus_write(clk, addr, data, we, 11, 100);
    wait_cycles(clk, 3);
    report "mem(10)=" & integer'image(to_integer(unsigned(mem(10)))) & " mem(11)=" & integer'image(to_integer(unsigned(mem(11))))
      & " bus=" & std_logic'image(bus_line) & " addr=" & to_string(addr) & " last_event=" & time'image(we'last_event)
      & " stable=" & boolean'image(we'stable(20 ns));
    done <= true;
    wait;
  end process;
end;
