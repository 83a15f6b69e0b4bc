library IEEE;
use IEEE.STD_LOGIC_1164.ALL;
use IEEE.STD_LOGIC_UNSIGNED.ALL;

entity ALU is
  port (A, B : in std_logic_vector(7 downto 0);
        SUB  : in std_logic;
        Y    : out std_logic_vector(7 downto 0);
        Z    : out std_logic);
end ALU;

architecture BEHAV of ALU is
  signal R : std_logic_vector(7 downto 0);
begin
  R <= A - B when SUB = '1' else A + B;
  Y <= R;
  Z <= '1' when R = 0 else '0';
end BEHAV;
