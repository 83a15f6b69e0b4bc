-- A five-stage RV32I-style pipeline in the two-process style that open-source cores use: one
-- record of all stage registers (with the register file inside it), a combinational process
-- computing the next record in a variable with impure local functions for forwarding, load-use
-- stalls and a branch flush. Two instances, with and without forwarding, run the same program
-- from a hex image written at elaboration and must both reach its signature.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library rvlib;
use rvlib.rv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type program_t is array (natural range <>) of word_t;
  constant PROGRAM : program_t := (
    x"00000093",
    x"00a00113",
    x"002080b3",
    x"fff10113",
    x"fe011ce3",
    x"123451b7",
    x"67818193",
    x"04302023",
    x"04104203",
    x"04201283",
    x"fff00313",
    x"04600223",
    x"04400383",
    x"04402403",
    x"4041d4b3",
    x"0013a533",
    x"0013b5b3",
    x"00c0066f",
    x"06300693",
    x"06200693",
    x"00000717",
    x"00c707e7",
    x"06100693",
    x"40518833",
    x"4041d893",
    x"0081c933",
    x"0f01f993",
    x"00399993",
    x"00408a33",
    x"005a0a33",
    x"007a0a33",
    x"008a0a33",
    x"009a0a33",
    x"00aa0a33",
    x"00ba0a33",
    x"00ca0a33",
    x"00fa0a33",
    x"010a6a33",
    x"011a4a33",
    x"012a0a33",
    x"013a0a33",
    x"00da0a33",
    x"11402023",
    x"00000063");

  -- the image the ROM loads at elaboration, one word a line as a build flow emits it
  impure function write_image(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    for i in PROGRAM'range loop
      hwrite(l, PROGRAM(i));
      writeline(f, l);
    end loop;
    file_close(f);
    return true;
  end function;
  constant IMAGE_WRITTEN : boolean := write_image("prog.hex");
  constant SIGNATURE_ADDR : word_t := x"00000100";
  constant EXPECTED : word_t := x"254b6b92";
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
      generic map (INIT_FILE => "prog.hex", DEPTH => 64)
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
