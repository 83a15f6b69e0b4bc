-- A UART transmitter and receiver with a shared baud generator, sent a string through a loopback
-- and checked by a protected scoreboard; the receiver oversamples 16 times and votes on three samples.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  type parity_t is (none, even, odd);

  function parity_of(data : std_logic_vector; kind : parity_t) return std_logic;
  function majority(a, b, c : std_logic) return std_logic;

  type scoreboard_t is protected
    procedure expect(value : std_logic_vector(7 downto 0));
    procedure check(value : std_logic_vector(7 downto 0); at : time);
    impure function pending return natural;
    impure function matches return natural;
    impure function mismatches return natural;
  end protected;
end package;

package body uart_pkg is
  function parity_of(data : std_logic_vector; kind : parity_t) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in data'range loop
      p := p xor data(i);
    end loop;
    case kind is
      when none => return '0';
      when even => return p;
      when odd  => return not p;
    end case;
  end function;

  function majority(a, b, c : std_logic) return std_logic is
  begin
    return (a and b) or (a and c) or (b and c);
  end function;

  type scoreboard_t is protected body
    type entry_t;
    type entry_ptr is access entry_t;
    type entry_t is record
      value : std_logic_vector(7 downto 0);
      next_entry : entry_ptr;
    end record;
    variable head, tail : entry_ptr := null;
    variable count, good, bad : natural := 0;

    procedure expect(value : std_logic_vector(7 downto 0)) is
      variable e : entry_ptr := new entry_t'(value, null);
    begin
      if tail = null then
        head := e;
      else
        tail.next_entry := e;
      end if;
      tail := e;
      count := count + 1;
    end procedure;

    procedure check(value : std_logic_vector(7 downto 0); at : time) is
      variable e : entry_ptr;
    begin
      if head = null then
        report "unexpected byte 0x" & to_hstring(value) & " at " & time'image(at) severity error;
        bad := bad + 1;
        return;
      end if;
      e := head;
      head := head.next_entry;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
      if e.value = value then
        good := good + 1;
      else
        report "byte mismatch: expected 0x" & to_hstring(e.value) & " got 0x" & to_hstring(value)
          severity error;
        bad := bad + 1;
      end if;
      deallocate(e);
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function matches return natural is
    begin
      return good;
    end function;

    impure function mismatches return natural is
    begin
      return bad;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity baud_gen is
  generic (CLK_HZ : positive; BAUD : positive; OVERSAMPLE : positive := 16);
  port (clk, rst : in std_logic; tick_x16 : out std_logic);
end entity;

architecture rtl of baud_gen is
  constant DIVISOR : positive := CLK_HZ / (BAUD * OVERSAMPLE);
  signal count : natural range 0 to DIVISOR - 1;
begin
  assert DIVISOR >= 2 report "baud rate too high for the clock" severity failure;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= 0;
        tick_x16 <= '0';
      elsif count = DIVISOR - 1 then
        count <= 0;
        tick_x16 <= '1';
      else
        count <= count + 1;
        tick_x16 <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (PARITY : parity_t := none; STOP_BITS : positive range 1 to 2 := 1);
  port (
    clk, rst, tick_x16 : in std_logic;
    data : in std_logic_vector(7 downto 0);
    valid : in std_logic;
    ready : out std_logic;
    txd : out std_logic);
end entity;

architecture rtl of uart_tx is
  type state_t is (idle, start, bits, par, stop);
  signal state : state_t := idle;
  signal shreg : std_logic_vector(7 downto 0);
  signal sub : unsigned(3 downto 0);
  signal index : natural range 0 to 7;
  signal stops : natural range 0 to STOP_BITS;
begin
  ready <= '1' when state = idle and rst = '0' else '0';

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        txd <= '1';
        sub <= (others => '0');
      else
        case state is
          when idle =>
            txd <= '1';
            if valid = '1' then
              shreg <= data;
              state <= start;
              sub <= (others => '0');
            end if;
          when start | bits | par | stop =>
            if tick_x16 = '1' then
              sub <= sub + 1;
              if sub = 15 then
                case state is
                  when start =>
                    state <= bits;
                    index <= 0;
                  when bits =>
                    if index = 7 then
                      state <= par when PARITY /= none else stop;
                      stops <= 0;
                    else
                      index <= index + 1;
                    end if;
                  when par =>
                    state <= stop;
                    stops <= 0;
                  when others =>
                    if stops = STOP_BITS - 1 then
                      state <= idle;
                    else
                      stops <= stops + 1;
                    end if;
                end case;
              end if;
            end if;
            case state is
              when start => txd <= '0';
              when bits  => txd <= shreg(index);
              when par   => txd <= parity_of(shreg, PARITY);
              when others => txd <= '1';
            end case;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_rx is
  generic (PARITY : parity_t := none);
  port (
    clk, rst, tick_x16, rxd : in std_logic;
    data : out std_logic_vector(7 downto 0);
    valid : out std_logic;
    frame_error, parity_error : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (idle, start, bits, par, stop);
  signal state : state_t := idle;
  signal sync : std_logic_vector(1 downto 0) := "11";
  signal sub : unsigned(3 downto 0);
  signal samples : std_logic_vector(2 downto 0);
  signal shreg : std_logic_vector(7 downto 0);
  signal index : natural range 0 to 7;
  alias rx_s : std_logic is sync(1);
begin
  process (clk)
    variable bit_value : std_logic;
  begin
    if rising_edge(clk) then
      sync <= sync(0) & rxd;
      valid <= '0';
      if rst = '1' then
        state <= idle;
        sub <= (others => '0');
        samples <= "111";
        frame_error <= '0';
        parity_error <= '0';
      elsif tick_x16 = '1' then
        sub <= sub + 1;
        if sub = 7 or sub = 8 or sub = 9 then
          samples <= samples(1 downto 0) & rx_s;
        end if;
        bit_value := majority(samples(2), samples(1), samples(0));
        case state is
          when idle =>
            if rx_s = '0' then
              state <= start;
              sub <= (others => '0');
            end if;
          when start =>
            if sub = 15 then
              if bit_value = '0' then
                state <= bits;
                index <= 0;
              else
                state <= idle;
              end if;
            end if;
          when bits =>
            if sub = 15 then
              shreg <= bit_value & shreg(7 downto 1);
              if index = 7 then
                state <= par when PARITY /= none else stop;
              else
                index <= index + 1;
              end if;
            end if;
          when par =>
            if sub = 15 then
              parity_error <= bit_value xor parity_of(shreg, PARITY);
              state <= stop;
            end if;
          when stop =>
            if sub = 15 then
              frame_error <= not bit_value;
              data <= shreg;
              valid <= '1';
              state <= idle;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant CLK_HZ : positive := 16_000_000;
  constant BAUD : positive := 250_000;
  constant PERIOD : time := 1 sec / CLK_HZ;
  constant MESSAGE : string := "Hello, UART!";

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tick : std_logic;
  signal tx_data, rx_data : std_logic_vector(7 downto 0);
  signal tx_valid, tx_ready, rx_valid, line : std_logic;
  signal frame_error, parity_error : std_logic;
  signal done : boolean := false;

  shared variable board : scoreboard_t;

  procedure clock_gen(signal c : out std_logic; constant period : time; signal stop : in boolean) is
  begin
    while not stop loop
      c <= '1';
      wait for period / 2;
      c <= '0';
      wait for period - period / 2;
    end loop;
    wait;
  end procedure;
begin
  clock_gen(clk, PERIOD, done);

  baud_div : entity work.baud_gen
    generic map (CLK_HZ => CLK_HZ, BAUD => BAUD)
    port map (clk => clk, rst => rst, tick_x16 => tick);

  tx : entity work.uart_tx
    generic map (PARITY => even, STOP_BITS => 2)
    port map (clk, rst, tick, tx_data, tx_valid, tx_ready, line);

  rx : entity work.uart_rx
    generic map (PARITY => even)
    port map (clk => clk, rst => rst, tick_x16 => tick, rxd => line, data => rx_data,
              valid => rx_valid, frame_error => frame_error, parity_error => parity_error);

  monitor : process (clk)
    variable received : natural := 0;
  begin
    if rising_edge(clk) and rx_valid = '1' then
      board.check(rx_data, now);
      received := received + 1;
      if frame_error = '1' or parity_error = '1' then
        report "line error after byte " & integer'image(received) severity error;
      end if;
    end if;
  end process;

  stimulus : process
    variable start_time : time;
    variable byte : std_logic_vector(7 downto 0);
  begin
    tx_valid <= '0';
    tx_data <= (others => '0');
    wait for 5 * PERIOD;
    wait until rising_edge(clk);
    rst <= '0';
    start_time := now;
    for i in MESSAGE'range loop
      byte := std_logic_vector(to_unsigned(character'pos(MESSAGE(i)), 8));
      wait until rising_edge(clk) and tx_ready = '1' for 100 us;
      assert tx_ready = '1' report "transmitter stuck before byte " & integer'image(i) severity failure;
      tx_data <= byte;
      tx_valid <= '1';
      board.expect(byte);
      wait until rising_edge(clk);
      tx_valid <= '0';
      if i = MESSAGE'left then
        report "first byte '" & MESSAGE(i) & "' = 0x" & to_hstring(byte) & " parity "
          & to_string(parity_of(byte, even));
      end if;
    end loop;
    for t in 1 to 100 loop
      exit when board.pending = 0;
      wait for 10 us;
    end loop;
    wait until rising_edge(clk) for 1 us;
    report "sent " & integer'image(MESSAGE'length) & " bytes in " & to_string(now - start_time, us)
      & ", matched " & integer'image(board.matches) & ", mismatched " & integer'image(board.mismatches)
      & ", pending " & integer'image(board.pending);
    assert board.matches = MESSAGE'length report "scoreboard incomplete" severity error;
    assert line'last_event >= 0 ns report "never" severity note;
    report "line idle for " & time'image(line'last_event);
    done <= true;
    wait;
  end process;
end architecture;
