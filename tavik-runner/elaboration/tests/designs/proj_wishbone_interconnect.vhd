-- Register and memory traffic through the interconnect, with errors from read-only registers and
-- from addresses outside the map.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library wb_lib;
use wb_lib.all;
use wb_lib.wb_pkg.all;
use wb_lib.wb_bfm_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk   : std_ulogic := '0';
  signal rst   : std_ulogic := '1';
  signal req   : wb32_req_t := wb_idle(32, 32);
  signal rsp   : wb32_rsp_t;
  signal regs0 : std_ulogic_vector(127 downto 0);
  signal done  : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity wb_lib.wb_soc
    generic map (N_BANKS => 3)
    port map (clk => clk, rst => rst, m_req => req, m_rsp => rsp, bank0_regs => regs0);

  stim : process
    variable errors : natural := 0;
    variable r      : wb_result_t;
    variable d      : std_ulogic_vector(31 downto 0);

    procedure expect(got, want : wb_result_t; what : string) is
    begin
      if got /= want then
        report what & ": " & wb_result_t'image(got) & ", expected " & wb_result_t'image(want)
          severity error;
        errors := errors + 1;
      end if;
    end procedure;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);

    -- reset values: bank i register j holds 0xA000 + 0x100 * i + j
    wb_check(clk, req, rsp, 16#1000#, x"0000A000", errors);
    wb_check(clk, req, rsp, 16#2004#, x"0000A101", errors);
    wb_check(clk, req, rsp, 16#300C#, x"0000A203", errors);

    wb_write(clk, req, rsp, 16#1000#, x"DEADBEEF", result => r);
    expect(r, WB_OK, "write bank 0 reg 0");
    wb_write(clk, req, rsp, 16#1004#, x"12345678", "0011", r);
    expect(r, WB_OK, "byte write bank 0 reg 1");
    wb_check(clk, req, rsp, 16#1000#, x"DEADBEEF", errors);
    wb_check(clk, req, rsp, 16#1004#, x"00005678", errors);

    wb_write(clk, req, rsp, 16#100C#, x"FFFFFFFF", result => r);
    expect(r, WB_ERROR, "write read-only register");
    wb_check(clk, req, rsp, 16#100C#, x"0000A003", errors);

    wb_read(clk, req, rsp, 16#5000#, d, r);
    expect(r, WB_ERROR, "read outside the map");

    for i in 0 to 7 loop
      wb_write(clk, req, rsp, 16#8000# + 4 * i, std_ulogic_vector(to_unsigned(i * i + 1, 32)),
               result => r);
      expect(r, WB_OK, "ram write " & integer'image(i));
    end loop;
    for i in 7 downto 0 loop
      wb_check(clk, req, rsp, 16#8000# + 4 * i, std_ulogic_vector(to_unsigned(i * i + 1, 32)),
               errors);
    end loop;

    assert regs0(63 downto 0) = x"00005678DEADBEEF"
      report "bank 0 outputs " & to_hstring(regs0) severity error;
    report "wishbone: " & integer'image(errors) & " errors at " & time'image(now);
    done <= true;
    wait;
  end process stim;
end architecture sim;
