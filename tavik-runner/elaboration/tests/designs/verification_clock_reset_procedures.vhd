-- Clock and reset generators as concurrent calls of package procedures, a latency monitor keeping its
-- times in a protected type, a pipeline of records, and std.env.finish once the clock is stopped.
library ieee;
use ieee.std_logic_1164.all;

package tb_util_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : in time; signal enable : in boolean);
  procedure reset_gen(signal rst : out std_logic; constant cycles : in positive; signal clk : in std_logic);
  procedure wait_cycles(signal clk : in std_logic; n : natural);
  impure function stamp return string;

  type stats_t is protected
    procedure record_latency(t : time);
    impure function mean return time;
    impure function worst return time;
    impure function count return natural;
    procedure note_sent(t : time);
    impure function take_sent return time;
  end protected;
end package;

package body tb_util_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : in time; signal enable : in boolean) is
  begin
    clk <= '0';
    loop
      if not enable then
        wait until enable;
      end if;
      wait for period / 2;
      clk <= '1';
      wait for period - period / 2;
      clk <= '0';
    end loop;
  end procedure;

  procedure reset_gen(signal rst : out std_logic; constant cycles : in positive; signal clk : in std_logic) is
  begin
    rst <= '1';
    for i in 1 to cycles loop
      wait until rising_edge(clk);
    end loop;
    rst <= '0';
    wait;
  end procedure;

  procedure wait_cycles(signal clk : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  impure function stamp return string is
  begin
    return "[" & to_string(now, ns) & "]";
  end function;

  type stats_t is protected body
    variable total : time := 0 ns;
    variable worst_v : time := 0 ns;
    variable n : natural := 0;
    type time_array is array (0 to 15) of time;
    variable sent_at : time_array := (others => 0 ns);
    variable put_index, take_index : natural := 0;
    procedure note_sent(t : time) is
    begin
      sent_at(put_index mod sent_at'length) := t;
      put_index := put_index + 1;
    end procedure;
    impure function take_sent return time is
    begin
      take_index := take_index + 1;
      return sent_at((take_index - 1) mod sent_at'length);
    end function;
    procedure record_latency(t : time) is
    begin
      total := total + t;
      n := n + 1;
      if t > worst_v then
        worst_v := t;
      end if;
    end procedure;
    impure function mean return time is
    begin
      if n = 0 then
        return 0 ns;
      end if;
      return total / n;
    end function;
    impure function worst return time is
    begin
      return worst_v;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity delay_line is
  generic (DEPTH : positive := 3);
  port (clk, rst, din_valid : in std_logic; din : in unsigned(7 downto 0);
        dout_valid : out std_logic; dout : out unsigned(7 downto 0));
end entity;

architecture rtl of delay_line is
  type stage_t is record
    valid : std_logic;
    data : unsigned(7 downto 0);
  end record;
  type stages_t is array (1 to DEPTH) of stage_t;
  signal stages : stages_t := (others => ('0', (others => '0')));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        stages <= (others => ('0', (others => '0')));
      else
        stages <= stage_t'(din_valid, din + 1) & stages(1 to DEPTH - 1);
      end if;
    end if;
  end process;
  dout_valid <= stages(DEPTH).valid;
  dout <= stages(DEPTH).data;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_util_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic;
  signal enable : boolean := true;
  signal din_valid, dout_valid : std_logic := '0';
  signal din, dout : unsigned(7 downto 0) := (others => '0');
  shared variable stats : stats_t;
begin
  clock_gen(clk, 10 ns, enable);
  reset_gen(rst, 2, clk);

  dut : entity work.delay_line generic map (DEPTH => 4) port map (clk, rst, din_valid, din, dout_valid, dout);

  monitor : process (clk)
    variable expected : natural := 0;
  begin
    if rising_edge(clk) and dout_valid = '1' then
      stats.record_latency(now - stats.take_sent);
      assert dout = to_unsigned(expected * 7 + 1, 8)
        report stamp & " got " & to_string(to_integer(dout)) & " expected " & to_string(expected * 7 + 1)
        severity error;
      expected := expected + 1;
    end if;
  end process;

  stim : process
  begin
    wait until rst = '0';
    report stamp & " reset released, rst last active " & time'image(rst'last_active);
    for i in 0 to 9 loop
      wait until falling_edge(clk);
      din <= to_unsigned(i * 7, 8);
      din_valid <= '1';
      stats.note_sent(now);
      if i = 4 then
        wait until falling_edge(clk);
        din_valid <= '0';
        wait_cycles(clk, 2);
      end if;
    end loop;
    wait until falling_edge(clk);
    din_valid <= '0';
    wait_cycles(clk, 6);
    enable <= false;
    wait for 50 ns;
    report stamp & " clock stopped, clk = " & std_logic'image(clk) & ", last event " & time'image(clk'last_event);
    report "latency mean " & to_string(stats.mean, ns) & " worst " & to_string(stats.worst, ns) & " over "
      & integer'image(stats.count) & " words";
    std.env.finish(0);
    wait;
  end process;
end architecture;
