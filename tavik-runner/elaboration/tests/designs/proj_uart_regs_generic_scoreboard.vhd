library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library uart;
use uart.uart_pkg.all;
use work.bus_bfm_pkg.all;
use work.byte_sb_pkg.all;

entity tb is
  generic (CLK_HZ : positive := 10_000_000; BAUD : positive := 1_000_000; BYTES : positive := 24);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : bus_req_t := BUS_IDLE;
  signal rdata : byte_t;
  signal irq, txd, rxd : std_logic;
  signal done : boolean := false;
  shared variable sb : scoreboard_t;
  constant PERIOD : time := 1 sec / CLK_HZ;
begin
  clk <= not clk after PERIOD / 2 when not done;
  rxd <= '1';

  dut : entity uart.uart_regs
    generic map (CLK_HZ => CLK_HZ, BAUD => BAUD, PARITY => PARITY_ODD, FIFO_DEPTH => 4)
    port map (clk, rst, req, rdata, irq, txd, rxd);

  process
    variable b, status : byte_t;
    variable cycles, sent, received, longest : natural := 0;
    variable lfsr : byte_t := x"A7";
  begin
    sb.set_name("loopback");
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    bus_write(clk, req, REG_SCRATCH, x"5A");
    bus_read(clk, req, rdata, REG_SCRATCH, b);
    report "scratch " & to_hstring(b) & ", divisor " & integer'image(divisor(CLK_HZ, BAUD));
    bus_write(clk, req, REG_CTRL, x"03");
    while sent < BYTES loop
      -- Fill the TX FIFO while it has room, then drain whatever has come back.
      bus_read(clk, req, rdata, REG_STATUS, status);
      if status(ST_TX_FULL) = '0' then
        lfsr := lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
        bus_write(clk, req, REG_DATA, lfsr);
        sb.expect(lfsr);
        sent := sent + 1;
      end if;
      if status(ST_RX_EMPTY) = '0' then
        bus_read(clk, req, rdata, REG_DATA, b);
        sb.actual(b);
        received := received + 1;
      end if;
    end loop;
    while received < BYTES loop
      wait_status(clk, req, rdata, ST_RX_EMPTY, '0', 400, cycles);
      if cycles > longest then
        longest := cycles;
      end if;
      bus_read(clk, req, rdata, REG_DATA, b);
      sb.actual(b);
      received := received + 1;
    end loop;
    bus_read(clk, req, rdata, REG_STATUS, status);
    report sb.summary & "; status " & to_string(status) & ", irq " & std_logic'image(irq) &
      ", longest wait " & integer'image(longest) & " cycles, at " & time'image(now);
    assert sb.failures = 0 and sb.pending = 0 severity error;
    done <= true;
    wait;
  end process;
end architecture;
