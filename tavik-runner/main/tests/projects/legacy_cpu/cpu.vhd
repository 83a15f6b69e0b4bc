library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_ARITH.ALL;
use IEEE.STD_LOGIC_UNSIGNED.ALL;
use WORK.CPU_TYPES.ALL;

entity CPU is
  generic (PROGRAM : ROM_TYPE);
  port (CLK, RST : in std_logic;
        OUTP     : out std_logic_vector(7 downto 0);
        OUT_STB  : out std_logic;
        HALTED   : out std_logic);
end CPU;

architecture RTL of CPU is
  component ALU
    port (A, B : in std_logic_vector(7 downto 0); SUB : in std_logic;
          Y : out std_logic_vector(7 downto 0); Z : out std_logic);
  end component;
  for all : ALU use entity WORK.ALU(BEHAV);

  type RAM_TYPE is array (0 to 15) of std_logic_vector(7 downto 0);
  signal RAM : RAM_TYPE := (others => (others => '0'));
  signal PC : std_logic_vector(3 downto 0);
  signal ACC, OPERAND, ALU_Y : std_logic_vector(7 downto 0);
  signal IR : std_logic_vector(7 downto 0);
  signal ALU_Z, SUB : std_logic;
  signal HLT : std_logic;
begin
  U_ALU : ALU port map (A => ACC, B => OPERAND, SUB => SUB, Y => ALU_Y, Z => ALU_Z);

  IR <= PROGRAM(CONV_INTEGER(PC));
  OPERAND <= RAM(CONV_INTEGER(IR(3 downto 0)));
  SUB <= '1' when IR(7 downto 4) = OP_SUB else '0';
  HALTED <= HLT;

  process (CLK, RST)
  begin
    if RST = '1' then
      PC <= (others => '0');
      ACC <= (others => '0');
      HLT <= '0';
      OUT_STB <= '0';
      for I in 0 to 15 loop
        RAM(I) <= CONV_STD_LOGIC_VECTOR(I * 3, 8);
      end loop;
    elsif CLK'event and CLK = '1' then
      OUT_STB <= '0';
      if HLT = '0' then
        PC <= PC + 1;
        case IR(7 downto 4) is
          when OP_LDA => ACC <= OPERAND;
          when OP_ADD | OP_SUB => ACC <= ALU_Y;
          when OP_STA => RAM(CONV_INTEGER(IR(3 downto 0))) <= ACC;
          when OP_JNZ =>
            if ACC /= 0 then
              PC <= "0001";
            end if;
          when OP_OUT =>
            OUTP <= ACC;
            OUT_STB <= '1';
          when OP_HLT => HLT <= '1'; PC <= PC;
          when others => null;
        end case;
      end if;
    end if;
  end process;
end RTL;
