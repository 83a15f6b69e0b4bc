-- Transaction-level test bench: the sequencer calls package procedures that post commands on a
-- record signal per channel and wait for the BFM entity's acknowledge toggle; generated BFMs
-- turn the commands into a serial line protocol on a clock, and a receiver decodes the lines.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  type cmd_kind_t is (idle, send, pause);
  type cmd_t is record
    kind : cmd_kind_t;
    data : std_logic_vector(7 downto 0);
    req : boolean;
  end record;
  type cmd_array_t is array (natural range <>) of cmd_t;
  type ack_array_t is array (natural range <>) of boolean;
  procedure post (signal cmd : inout cmd_t; signal ack : in boolean; kind : cmd_kind_t;
                  data : natural := 0);
end package trans_pkg;

package body trans_pkg is
  procedure post (signal cmd : inout cmd_t; signal ack : in boolean; kind : cmd_kind_t;
                  data : natural := 0) is
  begin
    cmd.kind <= kind;
    cmd.data <= std_logic_vector(to_unsigned(data, 8));
    cmd.req <= not cmd.req;
    wait on ack;
  end procedure;
end package body trans_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity ser_bfm is
  generic (BITS : positive := 8);
  port (clk : in std_logic; cmd : in cmd_t; ack : out boolean := false; line : out std_logic := '1');
end entity ser_bfm;

architecture bhv of ser_bfm is
begin
  process
  begin
    wait on cmd.req;
    case cmd.kind is
      when send =>
        wait until rising_edge(clk);
        line <= '0';
        for i in 0 to BITS - 1 loop
          wait until rising_edge(clk);
          line <= cmd.data(i);
        end loop;
        wait until rising_edge(clk);
        line <= '1';
      when pause =>
        for i in 1 to to_integer(unsigned(cmd.data)) loop
          wait until rising_edge(clk);
        end loop;
      when idle =>
        null;
    end case;
    ack <= not ack;
  end process;
end architecture bhv;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ser_rx is
  generic (CH : natural; BITS : positive := 8);
  port (clk : in std_logic; line : in std_logic);
end entity ser_rx;

architecture bhv of ser_rx is
begin
  process
    variable v : std_logic_vector(BITS - 1 downto 0);
  begin
    wait until rising_edge(clk) and line = '0';
    for i in 0 to BITS - 1 loop
      wait until rising_edge(clk);
      v(i) := line;
    end loop;
    report "channel " & integer'image(CH) & " received " & to_hstring(v) & " at " & time'image(now);
  end process;
end architecture bhv;

library ieee;
use ieee.std_logic_1164.all;
use work.trans_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant CHANNELS : positive := 3;
  signal clk : std_logic := '0';
  signal cmds : cmd_array_t(0 to CHANNELS - 1) := (others => (idle, x"00", false));
  signal acks : ack_array_t(0 to CHANNELS - 1);
  signal lines : std_logic_vector(0 to CHANNELS - 1);
begin
  clk <= not clk after 5 ns;

  chans : for c in 0 to CHANNELS - 1 generate
    bfm : entity work.ser_bfm port map (clk => clk, cmd => cmds(c), ack => acks(c), line => lines(c));
    rx : entity work.ser_rx generic map (CH => c) port map (clk, lines(c));
  end generate;

  seq0 : process
  begin
    post(cmds(0), acks(0), send, 16#A5#);
    post(cmds(0), acks(0), pause, 3);
    post(cmds(0), acks(0), send, 16#3C#);
    wait;
  end process;

  seq12 : process
  begin
    post(cmds(1), acks(1), pause, 5);
    post(cmds(1), acks(1), send, 16#81#);
    post(cmds(2), acks(2), send, 16#7E#);
    post(cmds(2), acks(2), idle);
    report "sequence done at " & time'image(now);
    wait for 30 ns;
    std.env.stop(0);
    wait;
  end process;
end architecture sim;
