-- An instruction decoder with a matching selected signal assignment (select?), a case generate that
-- picks the register-file flavour by a generic string-coded mode, a case statement on strings for the
-- mnemonic table, and a self-check over an opcode list.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  generic (mode : natural := 1);
  port (
    instr : in std_logic_vector(7 downto 0);
    class : out std_logic_vector(2 downto 0);
    uses_imm : out std_logic
  );
end entity;

architecture rtl of decoder is
  signal raw_class : std_logic_vector(2 downto 0);
begin
  with instr(7 downto 4) select? raw_class <=
    "001" when "00--",
    "010" when "010-",
    "011" when "0110",
    "100" when "0111",
    "101" when "1---",
    "000" when others;

  flavour : case mode generate
    when plain : 0 =>
      class <= raw_class;
      uses_imm <= '0';
    when with_imm : 1 | 2 =>
      class <= raw_class;
      uses_imm <= '1' when ?? (instr(7) and instr(0)) else '0';
    when others =>
      class <= (others => 'X');
      uses_imm <= 'X';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal instr : std_logic_vector(7 downto 0) := (others => '0');
  signal class : std_logic_vector(2 downto 0);
  signal uses_imm : std_logic;

  function mnemonic_class(m : string) return std_logic_vector is
  begin
    case m is
      when "add " | "sub " => return "001";
      when "and " => return "010";
      when "jmp " => return "011";
      when "ret " => return "100";
      when "ldi " => return "101";
      when others => return "000";
    end case;
  end function;

  type program_t is array (natural range <>) of string(1 to 4);
  constant mnemonics : program_t := ("add ", "sub ", "and ", "jmp ", "ret ", "ldi ", "nop ", "ldi ");
  type opcode_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant opcodes : opcode_array := (x"05", x"3A", x"4F", x"60", x"70", x"81", x"00", x"F0");
begin
  dut : entity work.decoder generic map (mode => 2) port map (instr, class, uses_imm);

  process
    variable errors : natural := 0;
  begin
    for i in opcodes'range loop
      instr <= opcodes(i);
      wait for 1 ns;
      if class /= mnemonic_class(mnemonics(i)) then
        errors := errors + 1;
        report mnemonics(i) & "at " & to_hstring(opcodes(i)) & ": class " & to_string(class) & " expected " &
          to_string(mnemonic_class(mnemonics(i))) severity error;
      end if;
      report to_hstring(instr) & " " & mnemonics(i) & "class " & to_string(class) & " imm " &
        std_logic'image(uses_imm);
    end loop;
    instr <= "0X01ZZZZ";
    wait for 1 ns;
    report "unknown opcode: class " & to_string(class) & " imm " & std_logic'image(uses_imm);
    report "errors=" & integer'image(errors);
    wait;
  end process;
end architecture;
