library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (clks_per_bit : positive := 4);
  port (
    clk   : in std_logic;
    start : in std_logic;
    data  : in std_logic_vector(7 downto 0);
    tx    : out std_logic := '1';
    busy  : out std_logic := '0');
end;

architecture rtl of uart_tx is
  type state_t is (idle, start_bit, data_bits, stop_bit);
  signal state : state_t := idle;
  signal cnt : natural range 0 to clks_per_bit - 1 := 0;
  signal idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      case state is
        when idle =>
          tx <= '1';
          busy <= '0';
          if start = '1' then
            shreg <= data;
            state <= start_bit;
            busy <= '1';
            cnt <= 0;
          end if;
        when start_bit =>
          tx <= '0';
          if cnt = clks_per_bit - 1 then
            cnt <= 0; idx <= 0; state <= data_bits;
          else
            cnt <= cnt + 1;
          end if;
        when data_bits =>
          tx <= shreg(idx);
          if cnt = clks_per_bit - 1 then
            cnt <= 0;
            if idx = 7 then state <= stop_bit; else idx <= idx + 1; end if;
          else
            cnt <= cnt + 1;
          end if;
        when stop_bit =>
          tx <= '1';
          if cnt = clks_per_bit - 1 then
            cnt <= 0; state <= idle;
          else
            cnt <= cnt + 1;
          end if;
      end case;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use std.textio.all;

entity tb is
  generic (cpb : positive := 4; bytes : natural := 3; inject : boolean := true);
end;

architecture bench of tb is
  constant period : time := 10 ns;
  signal clk : std_logic := '0';
  signal start, tx, busy : std_logic;
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal running : boolean := true;
  type byte_list is array (natural range <>) of std_logic_vector(7 downto 0);
  constant stimulus : byte_list := (x"55", x"a3", x"0f", x"ff", x"00");

  -- Samples one frame in the middle of every bit.
  procedure receive(signal line_in : in std_logic; constant cpb : in positive;
                    variable b : out std_logic_vector(7 downto 0); variable ok : out boolean) is
  begin
    wait until line_in = '0' for 100 * cpb * period;
    if line_in /= '0' then
      report "receive: no start bit within the timeout" severity error;
      ok := false;
      return;
    end if;
    wait for (cpb * period) / 2;
    assert line_in = '0' report "receive: start bit glitch" severity warning;
    for i in 0 to 7 loop
      wait for cpb * period;
      b(i) := line_in;
    end loop;
    wait for cpb * period;
    ok := line_in = '1';
    assert line_in = '1' report "receive: framing error" severity error;
  end;
begin
  clk <= not clk after period / 2 when running;

  dut : entity work.uart_tx
    generic map (clks_per_bit => cpb)
    port map (clk => clk, start => start, data => data, tx => tx, busy => busy);

  driver : process begin
    start <= '0';
    wait for 3 * period;
    for i in 0 to bytes - 1 loop
      wait until rising_edge(clk) and busy = '0';
      data <= stimulus(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until busy = '0';
    end loop;
    wait;
  end process;

  monitor : process
    variable got : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable errors : natural := 0;
    variable l : line;
  begin
    for i in 0 to bytes - 1 loop
      receive(tx, cpb, got, ok);
      if inject and i = 1 then
        got(0) := not got(0);
      end if;
      write(l, string'("byte ") & integer'image(i) & ": " & to_hstring(got) & " at " & time'image(now));
      writeline(output, l);
      if not ok or got /= stimulus(i) then
        errors := errors + 1;
        report "mismatch on byte " & integer'image(i) & ": got " & to_hstring(got)
          & ", expected " & to_hstring(stimulus(i)) severity error;
      end if;
    end loop;
    running <= false;
    if errors = 0 then
      report "PASS: " & integer'image(bytes) & " bytes";
      finish;
    else
      report "FAIL: " & integer'image(errors) & " errors" severity warning;
      finish(1);
    end if;
  end process;

  watchdog : process begin
    wait for 2 ms;
    report "watchdog expired" severity failure;
  end process;
end;
