-- A single-cycle RV32I-style core as small open-source cores lay it out: a package of opcode
-- constants, a record of decoded controls, a 32-entry register file, an ALU function that cases on
-- funct3, byte-lane loads and stores, and a ROM built at elaboration by an impure function that reads
-- a hex image with TEXTIO. The bench writes the image, runs the program and checks its signature.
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
  signal imem_addr, imem_data, dmem_addr, dmem_wdata, dmem_rdata : word_t;
  signal dmem_be : std_ulogic_vector(3 downto 0);
  signal dmem_we, trap : std_ulogic;
  signal done : boolean := false;
begin
  rom : entity rvlib.rv_rom
    generic map (INIT_FILE => "prog.hex", DEPTH => 64)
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
