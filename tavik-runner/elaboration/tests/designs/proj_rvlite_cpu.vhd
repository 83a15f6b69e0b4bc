-- Runs the boot program on two cores, one loading its image from a file written here and one with
-- the image compiled in, and checks their registers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library rv_lib;
use rv_lib.all;
use rv_lib.rv_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk     : std_ulogic := '0';
  signal rst     : std_ulogic := '1';
  signal load    : std_ulogic := '0';
  signal halted  : std_ulogic_vector(0 to 1);
  signal illegal : std_ulogic_vector(0 to 1);
  signal done    : boolean := false;
  signal dbg_reg : reg_addr_t := (others => '0');
  signal dbg_file, dbg_rom : word_t;

  type expect_t is record
    reg   : natural;
    value : integer;
  end record;
  type expect_array_t is array (natural range <>) of expect_t;
  constant EXPECTED : expect_array_t := (
    (1, 10), (2, 55), (3, 11), (4, 55), (5, 16#12345678#), (7, -10), (8, -5), (9, 15),
    (10, 1), (11, 0), (12, -305419890), (13, 68), (14, 0), (15, -1), (16, 16#F0#),
    (17, 16#0F000000#), (18, 88), (19, 55), (20, 110), (0, 0));

  procedure write_image(name : string; image : word_array_t) is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# rvlite boot image"));
    writeline(f, l);
    write(l, string'("@0000"));
    writeline(f, l);
    for i in image'range loop
      hwrite(l, image(i));
      writeline(f, l);
    end loop;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  u_file : entity rv_lib.rv_core
    generic map (BOOT_FILE => "boot.hex")
    port map (clk => clk, rst => rst, load => load, halted => halted(0), pc_out => open,
              illegal => illegal(0), dbg_reg => dbg_reg, dbg_data => dbg_file);

  u_rom : configuration rv_lib.rv_core_rom
    port map (clk => clk, rst => rst, load => '0', halted => halted(1), pc_out => open,
              illegal => illegal(1), dbg_reg => dbg_reg, dbg_data => dbg_rom);

  stim : process
    variable l : line;
    variable cycles : natural := 0;
    variable errors : natural := 0;
  begin
    write_image("boot.hex", rv_lib.rv_prog_pkg.PROGRAM);
    load <= '1';
    wait for 12 ns;
    load <= '0';
    wait until falling_edge(clk);
    rst <= '0';
    while halted /= "11" loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      assert illegal = "00" report "illegal instruction at cycle " & integer'image(cycles)
        severity error;
      if cycles > 500 then
        report "timeout" severity failure;
      end if;
    end loop;
    write(l, string'("halted after "));
    write(l, cycles);
    write(l, string'(" cycles"));
    writeline(output, l);
    for i in EXPECTED'range loop
      dbg_reg <= std_ulogic_vector(to_unsigned(EXPECTED(i).reg, 5));
      wait for 1 ns;
      write(l, string'("x"));
      write(l, EXPECTED(i).reg, left, 3);
      write(l, string'("= 0x"));
      hwrite(l, dbg_file);
      writeline(output, l);
      if signed(dbg_file) /= to_signed(EXPECTED(i).value, XLEN) then
        report "file core: x" & integer'image(EXPECTED(i).reg) & " = " &
          to_hstring(dbg_file) severity error;
        errors := errors + 1;
      end if;
      if dbg_rom /= dbg_file then
        report "rom core differs at x" & integer'image(EXPECTED(i).reg) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "rvlite: " & integer'image(errors) & " errors";
    done <= true;
    wait;
  end process stim;
end architecture sim;
