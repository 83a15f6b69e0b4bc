library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity cpu_top is
  generic (PROGRAM : string; TRACE : boolean := false);
  port (
    clk, rst  : in std_logic;
    out_data  : out acc_t;
    out_valid : out std_logic;
    halted    : out boolean;
    prog_size : out natural);
end entity;

architecture struct of cpu_top is
  signal pc, mem_addr : unsigned(ADDR_W - 1 downto 0);
  signal instr : word_t;
  signal mem_wdata, mem_rdata : acc_t;
  signal mem_we : std_logic;
begin
  rom_i : entity work.rom generic map (FILE_NAME => PROGRAM) port map (addr => pc, data => instr, size => prog_size);
  ram_i : entity work.ram port map (clk => clk, addr => mem_addr, wdata => mem_wdata, we => mem_we, rdata => mem_rdata);
  core : entity work.cpu_core
    generic map (TRACE => TRACE)
    port map (clk => clk, rst => rst, pc => pc, instr => instr, mem_addr => mem_addr, mem_wdata => mem_wdata,
      mem_we => mem_we, mem_rdata => mem_rdata, out_data => out_data, out_valid => out_valid, halted => halted);
end architecture;
