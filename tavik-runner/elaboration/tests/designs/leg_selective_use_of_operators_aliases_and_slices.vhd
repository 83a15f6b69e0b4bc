library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.conv_std_logic_vector;
use ieee.std_logic_arith.conv_integer;
use ieee.std_logic_unsigned."+";
use ieee.std_logic_unsigned."-";
use ieee.std_logic_unsigned.conv_integer;

entity tb is
end entity;

architecture sim of tb is
  signal instr : std_logic_vector(15 downto 0) := x"A3C5";
  alias opcode : std_logic_vector(3 downto 0) is instr(15 downto 12);
  alias rd : std_logic_vector(3 downto 0) is instr(11 downto 8);
  alias imm : std_logic_vector(7 downto 0) is instr(7 downto 0);
  signal hi, lo : std_logic_vector(3 downto 0);
begin
  process
    variable v : std_logic_vector(15 downto 0);
    variable field : std_logic_vector(7 downto 0);
  begin
    wait for 1 ns;
    report "opcode " & integer'image(conv_integer(opcode)) & " rd " & integer'image(conv_integer(rd))
      & " imm " & integer'image(conv_integer(imm));
    v := instr;
    v(7 downto 4) := (others => '0');
    v(15 downto 12) := opcode + 1;
    report "modified " & to_hstring(v);
    hi <= conv_std_logic_vector(11, 4);
    lo <= conv_std_logic_vector(4, 4);
    wait for 1 ns;
    field := instr(conv_integer(hi) downto conv_integer(lo));
    report "slice 11 downto 4 = " & to_hstring(field);
    instr <= instr - x"00C5" + 7;
    wait for 1 ns;
    report "instr now " & to_hstring(instr) & " imm via alias " & to_hstring(imm);
    v := std_logic_vector'(x"A" & "00" & "10") & imm;
    report "concatenation " & to_hstring(v);
    wait;
  end process;
end architecture;
