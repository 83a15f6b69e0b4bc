library ieee;
use ieee.std_logic_1164.all;
library i2c_core;
use i2c_core.i2c_pkg.all;
library i2c_vip;
use i2c_vip.i2c_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 20 ns;
  constant ROM_A  : i2c_addr_t := "1010000";
  constant ROM_B  : i2c_addr_t := "1010011";
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : i2c_req_t := I2C_REQ_NONE;
  signal rsp : i2c_rsp_t;
  signal scl, sda : std_logic;
  signal stretches : natural;
  signal writes_a, reads_a, writes_b, reads_b : natural;
  signal starts, stops, faults : natural;
  signal done : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;

  -- The pull-up resistors.
  scl <= 'H';
  sda <= 'H';

  master : entity i2c_core.i2c_master
    generic map (QUARTER => 4)
    port map (clk => clk, rst => rst, req => req, rsp => rsp, scl => scl, sda => sda, stretches => stretches);

  rom_a_inst : entity i2c_vip.i2c_eeprom_model
    generic map (ADDRESS => ROM_A, SIZE => 16)
    port map (scl => scl, sda => sda, writes => writes_a, reads => reads_a);

  rom_b_inst : entity i2c_vip.i2c_eeprom_model
    generic map (ADDRESS => ROM_B, SIZE => 8, STRETCH => 700 ns)
    port map (scl => scl, sda => sda, writes => writes_b, reads => reads_b);

  monitor : entity i2c_vip.i2c_monitor
    port map (scl => scl, sda => sda, starts => starts, stops => stops, faults => faults);

  stimulus : process
    variable ok     : boolean;
    variable errors : natural := 0;
    variable four   : byte_array_t(0 to 3);
    variable six    : byte_array_t(0 to 5);
    variable one    : byte_array_t(0 to 0);

    procedure expect(what : string; got, want : byte_array_t; acked : boolean) is
    begin
      if not acked then
        errors := errors + 1;
        report what & ": not acknowledged" severity error;
      elsif got /= want then
        errors := errors + 1;
        report what & ": " & image(got) & ", expected " & image(want) severity error;
      else
        report what & ": " & image(got);
      end if;
    end procedure;
  begin
    wait for 3 * PERIOD;
    report "idle bus: scl=" & std_logic'image(scl) & " sda=" & std_logic'image(sda);
    rst <= '0';
    wait until rising_edge(clk);

    i2c_read(ROM_A, 0, four, clk, req, rsp, ok);
    expect("A reset contents at 0", four, (x"03", x"14", x"25", x"36"), ok);
    i2c_write(ROM_A, 2, (x"DE", x"AD", x"BE", x"EF"), clk, req, rsp, ok);
    assert ok report "write to A not acknowledged" severity error;
    i2c_read(ROM_A, 1, six, clk, req, rsp, ok);
    expect("A after write at 2", six, (x"14", x"DE", x"AD", x"BE", x"EF", x"69"), ok);
    i2c_write(ROM_A, 14, (x"01", x"02", x"03"), clk, req, rsp, ok);
    i2c_read(ROM_A, 15, four, clk, req, rsp, ok);
    expect("A wraps at 16", four, (x"02", x"03", x"14", x"DE"), ok);

    i2c_write(ROM_B, 6, (x"A0", x"B1", x"C2"), clk, req, rsp, ok);
    i2c_read(ROM_B, 5, four, clk, req, rsp, ok);
    expect("B stretched, wraps at 8", four, (x"58", x"A0", x"B1", x"C2"), ok);

    i2c_read("0100011", 0, one, clk, req, rsp, ok);
    if ok then
      errors := errors + 1;
      report "absent device acknowledged" severity error;
    else
      report "absent device: not acknowledged";
    end if;
    i2c_write("0100011", 0, (0 => x"00"), clk, req, rsp, ok);
    assert not ok report "absent device acknowledged a write" severity error;

    wait for 10 * PERIOD;
    report "idle bus: scl=" & std_logic'image(scl) & " sda=" & std_logic'image(sda);
    report "A: " & integer'image(writes_a) & " written, " & integer'image(reads_a) & " read; B: "
      & integer'image(writes_b) & " written, " & integer'image(reads_b) & " read";
    report "starts " & integer'image(starts) & ", stops " & integer'image(stops) & ", stretched quarters "
      & integer'image(stretches) & ", faults " & integer'image(faults) & ", errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
