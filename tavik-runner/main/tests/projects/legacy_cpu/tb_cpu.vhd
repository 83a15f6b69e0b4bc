library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_ARITH.ALL;
library CORE;
use CORE.CPU_TYPES.ALL;

entity TB_CPU is
end TB_CPU;

architecture SIM of TB_CPU is
  -- counts down from RAM(5) = 15 by RAM(1) = 3, printing each value
  constant PROG : ROM_TYPE := (
    0 => INSTR(OP_LDA, 5),
    1 => INSTR(OP_SUB, 1),
    2 => INSTR(OP_OUT, 0),
    3 => INSTR(OP_JNZ, 0),
    4 => INSTR(OP_ADD, 2),
    5 => INSTR(OP_STA, 9),
    6 => INSTR(OP_LDA, 9),
    7 => INSTR(OP_OUT, 0),
    8 => INSTR(OP_HLT, 0),
    others => (others => '0'));
  signal CLK : std_logic := '0';
  signal RST : std_logic := '1';
  signal OUTP : std_logic_vector(7 downto 0);
  signal OUT_STB, HALTED : std_logic;
begin
  CLK <= not CLK after 10 ns when HALTED /= '1' else CLK;
  RST <= '0' after 25 ns;

  DUT : entity CORE.CPU generic map (PROGRAM => PROG)
    port map (CLK => CLK, RST => RST, OUTP => OUTP, OUT_STB => OUT_STB, HALTED => HALTED);

  process (CLK)
  begin
    if CLK'event and CLK = '0' and OUT_STB = '1' then
      report "out " & integer'image(CONV_INTEGER(unsigned(OUTP)));
    end if;
  end process;

  process
  begin
    wait until HALTED = '1';
    report "halted at " & time'image(now);
    wait;
  end process;
end SIM;
