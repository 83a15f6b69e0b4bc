-- A single-cycle RV32I-style core as small open-source cores lay it out: a package of opcode
-- constants, a record of decoded controls, a 32-entry register file, an ALU function that cases on
-- funct3, byte-lane loads and stores, and a ROM built at elaboration by an impure function that reads
-- a hex image with TEXTIO. The bench runs the program of its shared package, whose elaboration
-- writes the image, and checks the signature.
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
  signal imem_addr, imem_data, dmem_addr, dmem_wdata, dmem_rdata : word_t;
  signal dmem_be : std_ulogic_vector(3 downto 0);
  signal dmem_we, trap : std_ulogic;
  signal done : boolean := false;
begin
  rom : entity rvlib.rv_rom
    generic map (INIT_FILE => IMAGE_FILE, DEPTH => 64)
    port map (addr => imem_addr(7 downto 0), data => imem_data);

  ram : entity rvlib.rv_dmem
    generic map (ABITS => 10)
    port map (clk => clk, addr => dmem_addr(9 downto 0), be => dmem_be, we => dmem_we,
      wdata => dmem_wdata, rdata => dmem_rdata);

  cpu : entity rvlib.rv_core
    port map (clk => clk, rst => rst, imem_addr => imem_addr, imem_data => imem_data,
      dmem_addr => dmem_addr, dmem_be => dmem_be, dmem_we => dmem_we,
      dmem_wdata => dmem_wdata, dmem_rdata => dmem_rdata, trap => trap);

  clk <= not clk after 5 ns when not done;

  stim : process
    variable cycles : natural := 0;
  begin
    wait for 12 ns;
    rst <= '0';
    loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      assert trap = '0' report "illegal instruction at " & to_hstring(imem_addr) severity failure;
      if dmem_we = '1' and dmem_addr = SIGNATURE_ADDR then
        report "signature " & to_hstring(dmem_wdata) & " after " & integer'image(cycles) & " cycles";
        assert dmem_wdata = EXPECTED
          report "signature mismatch, expected " & to_hstring(EXPECTED) severity failure;
        exit;
      end if;
      assert cycles < 500 report "no signature" severity failure;
    end loop;
    done <= true;
    report "PASS";
    wait;
  end process;
end architecture;
