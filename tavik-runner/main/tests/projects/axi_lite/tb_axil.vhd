library ieee;
use ieee.std_logic_1164.all;
library axil;
use axil.axil_pkg.all;
use work.axil_bfm_pkg.all;

entity tb_axil is
end entity tb_axil;

architecture sim of tb_axil is
  signal clk : std_ulogic := '0';
  signal resetn : std_ulogic := '0';
  signal m2s : axil_m2s_t := AXIL_M2S_IDLE;
  signal s2m : axil_s2m_t;
  signal regs : std_ulogic_vector(4 * DATA_W - 1 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  resetn <= '1' after 32 ns;

  dut : entity axil.axil_regfile
    generic map (NUM_REGS => 4)
    port map (aclk => clk, aresetn => resetn, m2s => m2s, s2m => s2m, regs => regs);

  process
    variable data : data_t;
    variable resp : resp_t;
    variable errors : natural := 0;

    procedure expect(what : string; got, want : std_ulogic_vector) is
    begin
      if got /= want then
        report what & ": got " & to_hstring(got) & ", expected " & to_hstring(want) severity error;
        errors := errors + 1;
      end if;
    end procedure;
  begin
    wait until resetn = '1';
    axil_read(clk, m2s, s2m, 0, data, resp);
    expect("id", data, x"C0DE0001");
    axil_write(clk, m2s, s2m, 4, x"12345678", resp => resp);
    expect("write 1 resp", resp, RESP_OKAY);
    axil_write(clk, m2s, s2m, 8, x"AAAAAAAA", resp => resp);
    axil_write(clk, m2s, s2m, 8, x"00BB00CC", "0101", resp);
    axil_read(clk, m2s, s2m, 8, data, resp);
    expect("strobed", data, x"AABBAACC");
    axil_write(clk, m2s, s2m, 0, x"FFFFFFFF", resp => resp);
    axil_read(clk, m2s, s2m, 0, data, resp);
    expect("read-only id", data, x"C0DE0001");
    axil_write(clk, m2s, s2m, 16#40#, x"00000001", resp => resp);
    expect("slverr on write", resp, RESP_SLVERR);
    axil_read(clk, m2s, s2m, 16#40#, data, resp);
    expect("slverr on read", resp, RESP_SLVERR);
    expect("flat regs", regs(63 downto 32), x"12345678");
    report "axi-lite checks done with " & integer'image(errors) & " errors at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture sim;
