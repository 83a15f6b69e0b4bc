-- A UART transmitter with a generic bit time and a record of configuration, checked by a receiving
-- procedure in the bench that samples the line mid-bit; aliases name fields of the shift register,
-- conditional variable assignments pick the parity, and the sent bytes come from a string.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4; PARITY_ODD : boolean := false);
  port (
    clk : in std_logic;
    data : in std_logic_vector(7 downto 0);
    start : in std_logic;
    busy : out std_logic;
    tx : out std_logic
  );
end entity uart_tx;

architecture rtl of uart_tx is
  type state_t is (idle, sending);
  signal state : state_t := idle;
  signal frame : std_logic_vector(10 downto 0) := (others => '1');
  alias stop_bit : std_logic is frame(10);
  alias payload : std_logic_vector(7 downto 0) is frame(8 downto 1);
  signal bit_index : natural range 0 to 10 := 0;
  signal ticks : natural range 0 to CLKS_PER_BIT - 1 := 0;
begin
  tx <= frame(bit_index) when state = sending else '1';
  busy <= '1' when state = sending else '0';

  process (clk)
    variable p : std_logic;
  begin
    if rising_edge(clk) then
      case state is
        when idle =>
          if start = '1' then
            p := not (xor data) when PARITY_ODD else xor data;
            frame <= '1' & p & data & '0';
            bit_index <= 0;
            ticks <= 0;
            state <= sending;
          end if;
        when sending =>
          if ticks = CLKS_PER_BIT - 1 then
            ticks <= 0;
            if bit_index = 10 then
              state <= idle;
            else
              bit_index <= bit_index + 1;
            end if;
          else
            ticks <= ticks + 1;
          end if;
      end case;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant CLK_PERIOD : time := 10 ns;
  constant CLKS_PER_BIT : positive := 4;
  constant BIT_TIME : time := CLK_PERIOD * CLKS_PER_BIT;
  type config_t is record
    odd : boolean;
    name : string(1 to 4);
  end record;
  constant CONFIG : config_t := (odd => true, name => "odd ");
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal start, busy : std_logic := '0';
  signal tx : std_logic;
  signal running : boolean := true;

  procedure receive(signal line_in : in std_logic; odd : boolean; byte : out std_logic_vector(7 downto 0);
                    parity_ok : out boolean) is
    variable b : std_logic_vector(7 downto 0);
    variable p : std_logic;
  begin
    wait until line_in = '0';
    wait for BIT_TIME / 2;
    assert line_in = '0' report "start bit glitch" severity error;
    for i in b'reverse_range loop
      wait for BIT_TIME;
      b(i) := line_in;
    end loop;
    wait for BIT_TIME;
    p := line_in;
    wait for BIT_TIME;
    assert line_in = '1' report "framing error" severity error;
    byte := b;
    parity_ok := (p = (xor b)) = not odd;
  end procedure;
begin
  clk <= not clk after CLK_PERIOD / 2 when running;

  dut : entity work.uart_tx generic map (CLKS_PER_BIT => CLKS_PER_BIT, PARITY_ODD => CONFIG.odd)
    port map (clk => clk, data => data, start => start, busy => busy, tx => tx);

  sender : process
    constant message : string := "Hi!";
  begin
    wait for 3 * CLK_PERIOD;
    for i in message'range loop
      wait until rising_edge(clk) and busy = '0';
      data <= std_logic_vector(to_unsigned(character'pos(message(i)), 8));
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until busy = '0';
    end loop;
    wait;
  end process;

  receiver : process
    variable byte : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable text_in : string(1 to 3);
    variable verdict : string(1 to 3);
  begin
    for i in text_in'range loop
      receive(tx, CONFIG.odd, byte, ok);
      text_in(i) := character'val(to_integer(unsigned(byte)));
      verdict := "ok " when ok else "BAD";
      report "received " & to_hstring(byte) & " '" & text_in(i) & "' parity " & CONFIG.name
        & " " & verdict & " at " & to_string(now, ns);
    end loop;
    assert text_in = "Hi!" report "message garbled: " & text_in severity error;
    running <= false;
    wait;
  end process;
end architecture sim;
