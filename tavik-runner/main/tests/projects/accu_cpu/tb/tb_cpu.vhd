library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library cpu_lib;
use cpu_lib.isa_pkg.all;

entity tb_cpu is
  generic (PROGRAM : string := "program.hex"; MAX_CYCLES : positive := 2000);
end entity;

architecture sim of tb_cpu is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal out_data : acc_t;
  signal out_valid : std_logic;
  signal halted : boolean;
  signal prog_size : natural;
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns when not halted and cycles < MAX_CYCLES;
  rst <= '0' after 12 ns;

  dut : entity cpu_lib.cpu_top
    generic map (PROGRAM => PROGRAM)
    port map (clk => clk, rst => rst, out_data => out_data, out_valid => out_valid, halted => halted,
      prog_size => prog_size);

  process (clk)
    variable outputs : natural := 0;
  begin
    if rising_edge(clk) then
      cycles <= cycles + 1;
      if out_valid = '1' then
        outputs := outputs + 1;
        report "out " & integer'image(to_integer(out_data));
      end if;
    end if;
  end process;

  process
  begin
    wait until halted for 1 ms;
    assert halted report "no halt after " & integer'image(cycles) & " cycles" severity failure;
    report "halted after " & integer'image(cycles) & " cycles, program of " & integer'image(prog_size) &
      " words, " & integer'image(ACC_W) & "-bit accumulator";
    wait;
  end process;
end architecture;
