-- A UART transmitter with a parity option is checked by a receiver procedure in the test bench and
-- a protected scoreboard of expected bytes; a bad-parity frame injected by forcing the line is caught,
-- and the run ends with std.env.finish giving the error count as exit status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 8; PARITY : boolean := true);
  port (
    clk : in std_logic;
    start : in std_logic;
    data : in std_logic_vector(7 downto 0);
    tx : out std_logic := '1';
    busy : out std_logic := '0'
  );
end entity uart_tx;

architecture rtl of uart_tx is
  type state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
begin
  process (clk)
    variable tick : natural range 0 to CLKS_PER_BIT - 1 := 0;
    variable bit_no : natural range 0 to 7 := 0;
    variable shreg : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      case state is
        when IDLE =>
          tx <= '1';
          busy <= '0';
          if start = '1' then
            shreg := data;
            busy <= '1';
            tick := 0;
            state <= START_BIT;
          end if;
        when others =>
          if tick = CLKS_PER_BIT - 1 then
            tick := 0;
            case state is
              when START_BIT =>
                state <= DATA_BITS;
                bit_no := 0;
              when DATA_BITS =>
                if bit_no = 7 then
                  state <= PARITY_BIT when PARITY else STOP_BIT;
                else
                  bit_no := bit_no + 1;
                end if;
              when PARITY_BIT =>
                state <= STOP_BIT;
              when others =>
                state <= IDLE;
            end case;
          else
            tick := tick + 1;
          end if;
          case state is
            when START_BIT => tx <= '0';
            when DATA_BITS => tx <= shreg(bit_no);
            when PARITY_BIT => tx <= xor shreg;
            when others => tx <= '1';
          end case;
      end case;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package scoreboard_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type scoreboard_t is protected
    procedure expect(b : std_logic_vector(7 downto 0));
    procedure check(b : std_logic_vector(7 downto 0); parity_ok : boolean);
    impure function errors return natural;
    impure function summary return string;
  end protected scoreboard_t;
end package scoreboard_pkg;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    variable queue : byte_array(0 to 15);
    variable rd, wr : natural := 0;
    variable passed, failed, parity_errors : natural := 0;

    procedure expect(b : std_logic_vector(7 downto 0)) is
    begin
      queue(wr mod 16) := b;
      wr := wr + 1;
    end procedure;

    procedure check(b : std_logic_vector(7 downto 0); parity_ok : boolean) is
      variable want : std_logic_vector(7 downto 0);
    begin
      if rd = wr then
        report "unexpected byte " & to_hstring(b) severity error;
        failed := failed + 1;
        return;
      end if;
      want := queue(rd mod 16);
      rd := rd + 1;
      if not parity_ok then
        parity_errors := parity_errors + 1;
        report "parity error on byte " & to_hstring(b) severity warning;
      end if;
      if b = want and parity_ok then
        passed := passed + 1;
      else
        failed := failed + 1;
        report "expected " & to_hstring(want) & " got " & to_hstring(b) severity error;
      end if;
    end procedure;

    impure function errors return natural is
    begin
      return failed + (wr - rd);
    end function;

    impure function summary return string is
    begin
      return integer'image(passed) & " passed, " & integer'image(failed) & " failed, " & integer'image(parity_errors)
        & " parity errors, " & integer'image(wr - rd) & " outstanding";
    end function;
  end protected body scoreboard_t;
end package body scoreboard_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.scoreboard_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  constant CLKS_PER_BIT : positive := 8;
  constant PERIOD : time := 10 ns;
  constant BIT_TIME : time := CLKS_PER_BIT * PERIOD;
  shared variable sb : scoreboard_t;
  signal clk, start, busy : std_logic := '0';
  signal tx : std_logic;
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal sent_all : boolean := false;

  procedure receive(signal line_in : in std_logic; variable b : out std_logic_vector(7 downto 0);
                    variable parity_ok : out boolean) is
    variable p : std_logic;
  begin
    wait until falling_edge(line_in);
    wait for BIT_TIME / 2;
    assert line_in = '0' report "false start bit" severity error;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      b(i) := line_in;
    end loop;
    wait for BIT_TIME;
    p := line_in;
    parity_ok := p = (xor b);
    wait for BIT_TIME;
    assert line_in = '1' report "framing error" severity error;
  end procedure receive;
begin
  clk <= not clk after PERIOD / 2;
  dut : entity work.uart_tx generic map (CLKS_PER_BIT => CLKS_PER_BIT, PARITY => true)
    port map (clk => clk, start => start, data => data, tx => tx, busy => busy);

  send : process
    constant BYTES : byte_array := (x"55", x"A3", x"00", x"FF", x"7E");
  begin
    wait for 3 * PERIOD;
    for i in BYTES'range loop
      wait until falling_edge(clk);
      data <= BYTES(i);
      start <= '1';
      sb.expect(BYTES(i));
      wait until falling_edge(clk);
      start <= '0';
      if i = 3 then
        -- corrupt the parity bit of this frame on the line
        wait for 9 * BIT_TIME + BIT_TIME / 4;
        tx <= force not tx;
        wait for BIT_TIME / 2;
        tx <= release;
      end if;
      wait until busy = '0';
    end loop;
    sent_all <= true;
    wait;
  end process send;

  check : process
    variable b : std_logic_vector(7 downto 0);
    variable ok : boolean;
  begin
    for n in 1 to 5 loop
      receive(tx, b, ok);
      report "received " & to_hstring(b) & " parity " & boolean'image(ok);
      sb.check(b, ok);
    end loop;
    wait until sent_all for 20 * BIT_TIME;
    assert sent_all report "sender still busy" severity error;
    report "scoreboard: " & sb.summary;
    std.env.finish(sb.errors);
    wait;
  end process check;
end architecture bench;
