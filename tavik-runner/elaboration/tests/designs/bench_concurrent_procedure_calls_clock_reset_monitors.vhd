-- Concurrent procedure calls as a bench's building blocks: a clock generator and a reset
-- sequence from a package that wait inside, a monitor procedure without waits that the call
-- makes sensitive to its signal parameters, and a handshake checker that reads the time since
-- the last event of its parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_pkg is
  procedure clock_gen (signal clk : out std_logic; constant period : time; signal enable : in boolean);
  procedure reset_seq (signal rst : out std_logic; signal clk : in std_logic; constant cycles : positive);
  procedure monitor (constant name : string; signal v : in unsigned; signal valid : in std_logic);
  procedure handshake_check (signal req, ack : in std_logic; constant limit : time);
end package tb_pkg;

package body tb_pkg is
  procedure clock_gen (signal clk : out std_logic; constant period : time; signal enable : in boolean) is
  begin
    clk <= '0';
    while enable loop
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
    wait;
  end procedure;

  procedure reset_seq (signal rst : out std_logic; signal clk : in std_logic; constant cycles : positive) is
  begin
    rst <= '1';
    for i in 1 to cycles loop
      wait until rising_edge(clk);
    end loop;
    rst <= '0';
    wait;
  end procedure;

  procedure monitor (constant name : string; signal v : in unsigned; signal valid : in std_logic) is
  begin
    if valid = '1' and valid'event then
      report name & " valid with " & integer'image(to_integer(v)) & " at " & time'image(now);
    end if;
  end procedure;

  procedure handshake_check (signal req, ack : in std_logic; constant limit : time) is
  begin
    if rising_edge(ack) then
      if req /= '1' then
        report "ack without req" severity error;
      elsif req'last_event > limit then
        report "ack " & time'image(req'last_event) & " after req, limit " & time'image(limit)
          severity warning;
      else
        report "ack in time, " & time'image(req'last_event) & " after req";
      end if;
    end if;
  end procedure;
end package body tb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity responder is
  generic (LATENCY : natural);
  port (clk, rst, req : in std_logic; ack : out std_logic; data : out unsigned(7 downto 0));
end entity responder;

architecture rtl of responder is
begin
  process (clk)
    variable n : natural := 0;
    variable served : natural := 0;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        ack <= '0';
        n := 0;
      elsif req = '1' and n < LATENCY then
        n := n + 1;
      elsif req = '1' then
        ack <= '1';
        served := served + 1;
        data <= to_unsigned(served * 11, 8);
      else
        ack <= '0';
        n := 0;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst : std_logic;
  signal enable : boolean := true;
  type sl_array is array (0 to 1) of std_logic;
  signal req, ack : sl_array := (others => '0');
  type data_array is array (0 to 1) of unsigned(7 downto 0);
  signal data : data_array;
begin
  clock_gen(clk, 10 ns, enable);
  reset_seq(rst, clk, 2);

  g : for i in 0 to 1 generate
    r : entity work.responder generic map (LATENCY => 1 + 3 * i)
      port map (clk => clk, rst => rst, req => req(i), ack => ack(i), data => data(i));
    monitor("resp" & integer'image(i), data(i), ack(i));
    handshake_check(req(i), ack(i), 25 ns);
  end generate;

  stim : process
  begin
    wait until rst = '0';
    for round in 1 to 2 loop
      wait until falling_edge(clk);
      req <= (others => '1');
      wait until ack = ('1', '1');
      wait until falling_edge(clk);
      req <= (others => '0');
      wait until ack = ('0', '0');
    end loop;
    enable <= false;
    wait;
  end process;
end architecture sim;
