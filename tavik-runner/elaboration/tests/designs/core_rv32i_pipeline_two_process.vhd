-- A five-stage RV32I-style pipeline in the two-process style that open-source cores use: one
-- record of all stage registers (with the register file inside it), a combinational process
-- computing the next record in a variable with impure local functions for forwarding, load-use
-- stalls and a branch flush. Two instances, with and without forwarding, run the same program
-- from a hex image written at elaboration and must both reach its signature.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library rvlib;
use rvlib.rv_pkg.all;
library rvbench;
use rvbench.rv_bench_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal finished : std_ulogic_vector(0 to 1) := "00";
begin
  clk <= not clk after 5 ns when finished /= "11";
  rst <= '0' after 12 ns;

  g_core : for i in 0 to 1 generate
    constant FWD : boolean := i = 0;
    signal imem_addr, imem_data, dmem_addr, dmem_wdata, dmem_rdata : word_t;
    signal dmem_be : std_ulogic_vector(3 downto 0);
    signal dmem_we : std_ulogic;
    signal retired, stalls : natural;
  begin
    rom : entity rvlib.rv_rom
      generic map (INIT_FILE => IMAGE_FILE, DEPTH => 64)
      port map (addr => imem_addr(7 downto 0), data => imem_data);

    ram : entity rvlib.rv_dmem
      generic map (ABITS => 10)
      port map (clk => clk, addr => dmem_addr(9 downto 0), be => dmem_be, we => dmem_we,
        wdata => dmem_wdata, rdata => dmem_rdata);

    cpu : entity rvlib.rv_pipe
      generic map (FORWARDING => FWD)
      port map (clk => clk, rst => rst, imem_addr => imem_addr, imem_data => imem_data,
        dmem_addr => dmem_addr, dmem_be => dmem_be, dmem_we => dmem_we,
        dmem_wdata => dmem_wdata, dmem_rdata => dmem_rdata, retired => retired, stalls => stalls);

    watch : process
      variable cycles : natural := 0;
    begin
      wait until rst = '0';
      loop
        wait until rising_edge(clk);
        cycles := cycles + 1;
        if dmem_we = '1' and dmem_addr = SIGNATURE_ADDR then
          report "forwarding " & boolean'image(FWD) & ": signature " & to_hstring(dmem_wdata) & " after "
            & integer'image(cycles) & " cycles, " & integer'image(retired) & " retired, "
            & integer'image(stalls) & " stalls";
          assert dmem_wdata = EXPECTED report "signature mismatch" severity failure;
          exit;
        end if;
        assert cycles < 1000 report "no signature" severity failure;
      end loop;
      finished(i) <= '1';
      wait;
    end process;
  end generate;
end architecture;
