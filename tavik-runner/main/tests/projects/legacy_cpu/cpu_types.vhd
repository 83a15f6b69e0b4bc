library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_ARITH.ALL;

package CPU_TYPES is
  constant OP_LDA : std_logic_vector(3 downto 0) := "0001";
  constant OP_ADD : std_logic_vector(3 downto 0) := "0010";
  constant OP_SUB : std_logic_vector(3 downto 0) := "0011";
  constant OP_STA : std_logic_vector(3 downto 0) := "0100";
  constant OP_JNZ : std_logic_vector(3 downto 0) := "0101";
  constant OP_OUT : std_logic_vector(3 downto 0) := "0110";
  constant OP_HLT : std_logic_vector(3 downto 0) := "1111";
  type ROM_TYPE is array (0 to 15) of std_logic_vector(7 downto 0);
  function INSTR(OP : std_logic_vector(3 downto 0); ARG : integer) return std_logic_vector;
end CPU_TYPES;

package body CPU_TYPES is
  function INSTR(OP : std_logic_vector(3 downto 0); ARG : integer) return std_logic_vector is
  begin
    return OP & CONV_STD_LOGIC_VECTOR(ARG, 4);
  end INSTR;
end CPU_TYPES;
