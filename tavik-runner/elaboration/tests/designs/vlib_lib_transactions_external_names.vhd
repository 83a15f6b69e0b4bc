library ieee;
use ieee.std_logic_1164.all;
package regfile_types is
  type regs_t is array (0 to 15) of std_logic_vector(31 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regfile_types.all;

entity regfile is
  port (clk : in std_logic; sel, wr : in std_logic; addr : in unsigned(3 downto 0);
        wdata : in std_logic_vector(31 downto 0); rdata : out std_logic_vector(31 downto 0);
        irq : out std_logic);
end entity;

architecture rtl of regfile is
  signal regs : regs_t := (others => (others => '0'));
  signal writes : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      rdata <= (others => '0');
      if sel = '1' then
        if wr = '1' then
          regs(to_integer(addr)) <= wdata;
          writes <= writes + 1;
        else
          rdata <= regs(to_integer(addr));
        end if;
      end if;
    end if;
  end process;
  irq <= '1' when regs(15)(0) = '1' else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library vlib;
use vlib.tlm_pkg.all;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

entity bus_vc is
  port (clk : in std_logic; trans : inout trans_rec_t;
        sel, wr : out std_logic; addr : out unsigned(3 downto 0);
        wdata : out std_logic_vector(31 downto 0); rdata : in std_logic_vector(31 downto 0));
end entity;

architecture behav of bus_vc is
  constant id : id_t := alog.new_id("bus_vc");
begin
  process
    variable errs : natural := 0;
  begin
    sel <= '0';
    wr <= '0';
    addr <= (others => '0');
    wdata <= (others => '0');
    trans.ack <= 0;
    trans.int_from <= 0;
    trans.bool_from <= false;
    trans.data_from <= (others => '0');
    loop
      wait_for_request(trans);
      case trans.op is
        when WRITE_OP =>
          wait until rising_edge(clk);
          sel <= '1';
          wr <= '1';
          addr <= unsigned(trans.addr(3 downto 0));
          wdata <= std_logic_vector(trans.data_to);
          wait until rising_edge(clk);
          sel <= '0';
          wr <= '0';
          log(id, "write " & to_hstring(trans.addr) & " " & to_hstring(trans.data_to), DEBUG);
        when READ_OP =>
          wait until rising_edge(clk);
          sel <= '1';
          addr <= unsigned(trans.addr(3 downto 0));
          wait until rising_edge(clk);
          sel <= '0';
          wait until rising_edge(clk);
          trans.data_from <= slv_max(rdata);
        when WAIT_CLK =>
          for i in 1 to trans.int_to loop
            wait until rising_edge(clk);
          end loop;
        when GET_ERRORS =>
          trans.int_from <= alog.count(id, ERROR);
        when NOT_DRIVEN =>
          alert(id, "transaction without an operation", FAILURE);
      end case;
      if to_integer(unsigned(trans.addr)) > 15 and trans.op /= WAIT_CLK and trans.op /= GET_ERRORS then
        alert(id, "address " & to_hstring(trans.addr) & " out of range");
      end if;
      done(trans);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.tlm_pkg.all;
use vlib.alertlog_pkg.all;
use vlib.checks_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal trans : trans_rec_t;
  signal sel, wr, irq : std_logic;
  signal addr : unsigned(3 downto 0);
  signal wdata, rdata : std_logic_vector(31 downto 0);
  signal stop_clk : boolean := false;
  constant test_id : id_t := alog.new_id("test");
begin
  clk <= not clk after 5 ns when not stop_clk;
  vc : entity work.bus_vc port map (clk, trans, sel, wr, addr, wdata, rdata);
  dut : entity work.regfile port map (clk, sel, wr, addr, wdata, rdata, irq);

  test : process
    alias dut_writes is << signal .tb.dut.writes : natural >>;
    alias reg15 is << signal .tb.dut.regs : work.regfile_types.regs_t >>;
    variable rd : std_logic_vector(31 downto 0);
    variable small : std_logic_vector(7 downto 0);
    variable l : line;
    variable n_err : integer;
    variable kind : string(1 to 5);
    variable ok : boolean;
  begin
    trans.rdy <= 0;
    trans.op <= NOT_DRIVEN;
    trans.addr <= (others => '0');
    trans.data_to <= (others => '0');
    trans.int_to <= 0;
    trans.delay <= 0 ns;
    wait for 0 ns;
    wait_clocks(trans, 2);
    for i in 0 to 7 loop
      write(trans, i, std_logic_vector(to_unsigned(i * 16#01010101#, 32)));
    end loop;
    write(trans, 15, x"A5");
    check_equal(dut_writes, 9, "writes seen inside the design", test_id);
    check_equal(irq, '1', "irq after bit 0 of reg 15", test_id);
    for i in 0 to 7 loop
      read(trans, i, rd);
      check_equal(rd, std_logic_vector(to_unsigned(i * 16#01010101#, 32)), "reg " & integer'image(i), test_id);
    end loop;
    read(trans, 15, small);
    hwrite(l, small);
    write(l, string'(" "));
    owrite(l, small);
    write(l, string'(" "));
    bwrite(l, small);
    write(l, string'(" regs(3)="));
    hwrite(l, reg15(3));
    writeline(output, l);
    l := new string'("  DEAD_beef 7 xyz");
    hread(l, rd, ok);
    check_equal(ok, true, "hread ok", test_id);
    check_equal(rd, x"DEADBEEF", "hread value", test_id);
    read(l, n_err, ok);
    check_equal(n_err, 7, "int read", test_id);
    read(l, n_err, ok);
    check_equal(ok, false, "bad int read", test_id);
    deallocate(l);
    -- a forced input is seen by the design until released
    irq <= force '0';
    wait for 1 ns;
    check_equal(irq, '0', "irq forced", test_id);
    irq <= release;
    wait for 1 ns;
    check_equal(irq, '1', "irq released", test_id);
    write(trans, 20, x"01");
    get_errors(trans, n_err);
    kind := "none " when n_err = 0 else "some ";
    case? std_logic_vector(to_unsigned(n_err, 4)) is
      when "0000" => log(test_id, "no vc errors");
      when "1---" => log(test_id, "many vc errors");
      when others => log(test_id, "vc errors: " & kind & integer'image(n_err));
    end case?;
    wait_clocks(trans, 3);
    stop_clk <= true;
    report "a report of severity error does not stop the run" severity error;
    end_of_test("tlm_regs");
  end process;
end architecture;
