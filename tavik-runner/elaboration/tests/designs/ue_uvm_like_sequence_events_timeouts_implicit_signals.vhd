-- A sequence/driver/monitor arrangement in the style of UVM, built from processes that hand items
-- over through event signals: the sequencer raises item_ready, the driver takes the item and answers
-- item_done, the monitor watches the bus through 'transaction, 'stable, 'quiet and 'delayed and times
-- every wait out so that a stuck handshake ends the test with a message instead of a hang.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture seq of tb is
  type op_t is (NOP, WR, RD, RESET_OP);
  type item_t is record
    op : op_t;
    addr : natural range 0 to 15;
    data : std_logic_vector(7 downto 0);
    gap : time;
  end record;
  type item_array is array (positive range <>) of item_t;
  constant ITEMS : item_array := (
    (WR, 1, x"11", 0 ns), (WR, 2, x"22", 3 ns), (RD, 1, x"00", 0 ns), (NOP, 0, x"00", 7 ns),
    (WR, 2, x"22", 0 ns), (RD, 2, x"00", 2 ns), (RESET_OP, 0, x"00", 0 ns), (RD, 1, x"00", 0 ns),
    (RD, 2, x"00", 0 ns), (WR, 3, x"00", 0 ns), (WR, 3, x"00", 4 ns), (RD, 3, x"00", 0 ns));

  signal item : item_t := (NOP, 0, x"00", 0 ns);
  signal item_ready, item_done : boolean := false;
  signal bus_addr : natural range 0 to 15 := 0;
  signal bus_wdata, bus_rdata : std_logic_vector(7 downto 0) := x"00";
  signal bus_we, bus_re : std_logic := '0';
  signal bus_strobe : bit := '0';
  signal seq_finished : boolean := false;
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  signal writes_seen, reads_seen, same_value_writes : natural := 0;
begin
  sequencer : process
  begin
    for i in ITEMS'range loop
      item <= ITEMS(i);
      item_ready <= not item_ready;
      wait on item_done for 50 ns;
      assert item_done'event report "driver did not finish item " & integer'image(i) severity error;
      report "item " & integer'image(i) & " " & op_t'image(ITEMS(i).op) & " done at " & time'image(now);
      wait for ITEMS(i).gap;
    end loop;
    seq_finished <= true;
    wait;
  end process;

  driver : process
  begin
    wait on item_ready;
    case item.op is
      when WR =>
        bus_addr <= item.addr;
        bus_wdata <= item.data;
        bus_we <= '1';
        bus_strobe <= not bus_strobe;
        wait for 5 ns;
        bus_we <= '0';
      when RD =>
        bus_addr <= item.addr;
        bus_re <= '1';
        bus_strobe <= not bus_strobe;
        wait until bus_rdata'transaction'event for 10 ns;
        report "read " & integer'image(item.addr) & " -> " & to_hstring(bus_rdata) &
               " (stable for 0: " & boolean'image(bus_rdata'stable) & ")";
        bus_re <= '0';
      when RESET_OP =>
        bus_strobe <= not bus_strobe;
        bus_we <= 'X', '0' after 1 ns;
      when NOP =>
        null;
    end case;
    wait for 1 ns;
    item_done <= not item_done;
  end process;

  memory : process (bus_strobe, bus_we)
    variable mem : mem_t := (others => x"ff");
  begin
    if bus_we = 'X' then
      mem := (others => x"00");
      report "memory cleared";
    elsif bus_strobe'event and bus_we = '1' then
      mem(bus_addr) := bus_wdata;
    elsif bus_strobe'event and bus_re = '1' then
      -- a read drives the data bus even when the value does not change
      bus_rdata <= mem(bus_addr) after 2 ns;
    end if;
  end process;

  monitor : process
    variable last_write_time : time := -1 ns;
  begin
    wait until bus_we'delayed(1 ns) = '1' or bus_re'delayed(1 ns) = '1' or seq_finished for 100 ns;
    if seq_finished then
      report "monitor: " & integer'image(writes_seen) & " writes, " & integer'image(reads_seen) & " reads, " &
             integer'image(same_value_writes) & " writes of an unchanged word";
      wait;
    end if;
    if bus_we = '1' then
      writes_seen <= writes_seen + 1;
      if bus_wdata'stable(10 ns) and now - last_write_time < 20 ns then
        same_value_writes <= same_value_writes + 1;
      end if;
      last_write_time := now;
      report "monitor: write " & integer'image(bus_addr) & " <= " & to_hstring(bus_wdata) &
             " wdata quiet(2 ns) " & boolean'image(bus_wdata'quiet(2 ns)) &
             " last event " & time'image(bus_wdata'last_event) & " stable(10 ns) " & boolean'image(bus_wdata'stable(10 ns));
    elsif bus_re = '1' then
      reads_seen <= reads_seen + 1;
    end if;
    wait until bus_we = '0' and bus_re = '0' for 20 ns;
  end process;

  rdata_watch : process
  begin
    wait on bus_rdata'transaction;
    report "rdata transaction: value " & to_hstring(bus_rdata) & " event " & boolean'image(bus_rdata'event) &
           " quiet " & boolean'image(bus_rdata'quiet) & " active " & boolean'image(bus_rdata'active);
  end process;

  timeout : process
  begin
    wait until seq_finished for 1 us;
    assert seq_finished report "sequence timed out" severity failure;
    wait;
  end process;
end architecture;
