library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_bfm is
  procedure wait_cycles(signal clk : in std_logic; n : natural);
  procedure bus_write(
    signal clk   : in  std_logic;
    signal addr  : out unsigned(7 downto 0);
    signal wdata : out std_logic_vector(15 downto 0);
    signal we    : out std_logic;
    signal req   : out std_logic;
    signal ack   : in  std_logic;
    constant a   : in  natural;
    constant d   : in  std_logic_vector(15 downto 0));
  procedure bus_read(
    signal clk   : in  std_logic;
    signal addr  : out unsigned(7 downto 0);
    signal we    : out std_logic;
    signal req   : out std_logic;
    signal ack   : in  std_logic;
    signal rdata : in  std_logic_vector(15 downto 0);
    constant a   : in  natural;
    variable d   : out std_logic_vector(15 downto 0));
end package bus_bfm;

package body bus_bfm is
  procedure wait_cycles(signal clk : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure wait_cycles;

  procedure bus_write(
    signal clk   : in  std_logic;
    signal addr  : out unsigned(7 downto 0);
    signal wdata : out std_logic_vector(15 downto 0);
    signal we    : out std_logic;
    signal req   : out std_logic;
    signal ack   : in  std_logic;
    constant a   : in  natural;
    constant d   : in  std_logic_vector(15 downto 0)) is
  begin
    addr  <= to_unsigned(a, 8);
    wdata <= d;
    we    <= '1';
    req   <= '1';
    wait until rising_edge(clk) and ack = '1' for 200 ns;
    assert ack = '1' report "write timeout at address " & integer'image(a) severity error;
    req <= '0';
    we  <= '0';
    wait until rising_edge(clk);
  end procedure bus_write;

  procedure bus_read(
    signal clk   : in  std_logic;
    signal addr  : out unsigned(7 downto 0);
    signal we    : out std_logic;
    signal req   : out std_logic;
    signal ack   : in  std_logic;
    signal rdata : in  std_logic_vector(15 downto 0);
    constant a   : in  natural;
    variable d   : out std_logic_vector(15 downto 0)) is
  begin
    addr <= to_unsigned(a, 8);
    we   <= '0';
    req  <= '1';
    wait until rising_edge(clk) and ack = '1' for 200 ns;
    if ack /= '1' then
      report "read timeout at address " & integer'image(a) severity error;
      d := (others => 'X');
    else
      d := rdata;
    end if;
    req <= '0';
    wait until rising_edge(clk);
  end procedure bus_read;
end package body bus_bfm;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A memory of 16 words that answers after WAIT_STATES cycles; addresses past it never answer.
entity slow_ram is
  generic (WAIT_STATES : natural := 2);
  port (
    clk   : in  std_logic;
    addr  : in  unsigned(7 downto 0);
    wdata : in  std_logic_vector(15 downto 0);
    we    : in  std_logic;
    req   : in  std_logic;
    ack   : out std_logic := '0';
    rdata : out std_logic_vector(15 downto 0));
end entity slow_ram;

architecture behav of slow_ram is
begin
  process
    type mem_t is array (0 to 15) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"DEAD");
  begin
    wait until rising_edge(clk) and req = '1';
    if to_integer(addr) < 16 then
      for i in 1 to WAIT_STATES loop
        wait until rising_edge(clk);
      end loop;
      if we = '1' then
        mem(to_integer(addr)) := wdata;
      else
        rdata <= mem(to_integer(addr));
      end if;
      ack <= '1';
      wait until rising_edge(clk);
      ack <= '0';
    else
      wait until req = '0';
    end if;
  end process;
end architecture behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_bfm.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : unsigned(7 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal we, req, ack : std_logic := '0';
begin
  clk <= not clk after 5 ns;

  ram : entity work.slow_ram generic map (WAIT_STATES => 3)
    port map (clk, addr, wdata, we, req, ack, rdata);

  process
    variable d : std_logic_vector(15 downto 0);
    variable errors : natural := 0;
  begin
    wait_cycles(clk, 2);
    for i in 0 to 3 loop
      bus_write(clk, addr, wdata, we, req, ack, i * 5, std_logic_vector(to_unsigned(1000 * (i + 1), 16)));
    end loop;
    report "writes done at " & to_string(now, ns);
    for i in 0 to 3 loop
      bus_read(clk, addr, we, req, ack, rdata, i * 5, d);
      report "read [" & integer'image(i * 5) & "] = " & integer'image(to_integer(unsigned(d)));
      if to_integer(unsigned(d)) /= 1000 * (i + 1) then
        errors := errors + 1;
      end if;
    end loop;
    bus_read(clk, addr, we, req, ack, rdata, 1, d);
    report "unwritten word " & to_hstring(d);
    bus_read(clk, addr, we, req, ack, rdata, 99, d);
    if is_x(d) then
      errors := errors + 1;
    end if;
    report "done at " & to_string(now, ns) & " with " & integer'image(errors) & " errors";
    std.env.stop(errors);
    wait;
  end process;
end architecture sim;
