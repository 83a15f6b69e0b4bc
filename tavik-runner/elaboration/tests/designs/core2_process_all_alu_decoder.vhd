-- Combinational ALU and instruction decoder written with process(all), case? and conditional variables
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu is
  generic (W : positive := 16);
  port (
    op    : in std_logic_vector(3 downto 0);
    a, b  : in std_logic_vector(W - 1 downto 0);
    y     : out std_logic_vector(W - 1 downto 0);
    zero, neg, carry, ovf : out std_logic);
end entity;

architecture comb of alu is
begin
  process (all)
    variable sa, sb : signed(W downto 0);
    variable r : signed(W downto 0);
    variable sh : natural range 0 to W - 1;
  begin
    sa := resize(signed(a), W + 1);
    sb := resize(signed(b), W + 1);
    sh := to_integer(unsigned(b(3 downto 0))) mod W;
    ovf <= '0';
    case op is
      when "0000" =>
        r := signed('0' & a) + signed('0' & b);
        ovf <= (a(W - 1) xnor b(W - 1)) and (a(W - 1) xor r(W - 1));
      when "0001" =>
        r := signed('0' & a) - signed('0' & b);
        ovf <= (a(W - 1) xor b(W - 1)) and (a(W - 1) xor r(W - 1));
      when "0010" => r := '0' & signed(a and b);
      when "0011" => r := '0' & signed(a or b);
      when "0100" => r := '0' & signed(a xor b);
      when "0101" => r := '0' & signed(shift_left(unsigned(a), sh));
      when "0110" => r := '0' & signed(shift_right(unsigned(a), sh));
      when "0111" => r := '0' & shift_right(signed(a), sh);
      when "1000" => r := (0 => '1', others => '0') when sa < sb else (others => '0');
      when "1001" => r := (0 => '1', others => '0') when unsigned(a) < unsigned(b) else (others => '0');
      when "1010" => r := '0' & signed(rotate_left(unsigned(a), sh));
      when others => r := (others => '0');
    end case;
    y <= std_logic_vector(r(W - 1 downto 0));
    carry <= r(W);
    zero <= '1' when r(W - 1 downto 0) = 0 else '0';
    neg <= r(W - 1);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity decoder is
  port (instr : in std_logic_vector(7 downto 0); alu_op : out std_logic_vector(3 downto 0);
        use_imm, is_branch, illegal : out std_logic);
end entity;

architecture comb of decoder is
begin
  process (all)
  begin
    alu_op <= "0000"; use_imm <= '0'; is_branch <= '0'; illegal <= '0';
    case? instr is
      when "00------" => alu_op <= '0' & instr(5 downto 3);
      when "010-----" => alu_op <= '0' & instr(4 downto 2); use_imm <= '1';
      when "0110----" => alu_op <= "1000"; is_branch <= '1';
      when "0111----" => alu_op <= "1001"; is_branch <= '1';
      when "10------" => alu_op <= "01" & instr(1 downto 0); use_imm <= instr(5);
      when "1100-00-" => alu_op <= "1010";
      when others => illegal <= '1';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal op : std_logic_vector(3 downto 0) := "0000";
  signal a, b, y : std_logic_vector(15 downto 0) := (others => '0');
  signal zero, neg, carry, ovf : std_logic;
  signal instr : std_logic_vector(7 downto 0) := x"00";
  signal dec_op : std_logic_vector(3 downto 0);
  signal use_imm, is_branch, illegal : std_logic;
  type vec_case is record
    op : std_logic_vector(3 downto 0);
    a, b : std_logic_vector(15 downto 0);
  end record;
  type vec_cases is array (natural range <>) of vec_case;
  constant CASES : vec_cases := (
    ("0000", x"7FFF", x"0001"), ("0000", x"FFFF", x"0001"), ("0001", x"8000", x"0001"),
    ("0001", x"0003", x"0005"), ("0010", x"F0F0", x"FF00"), ("0011", x"F0F0", x"0F00"),
    ("0100", x"AAAA", x"FFFF"), ("0101", x"0001", x"000F"), ("0110", x"8000", x"0004"),
    ("0111", x"8000", x"0004"), ("1000", x"FFFF", x"0001"), ("1001", x"FFFF", x"0001"),
    ("1010", x"8001", x"0001"), ("1111", x"1234", x"5678"));
begin
  u_alu : entity work.alu port map (op, a, b, y, zero, neg, carry, ovf);
  u_dec : entity work.decoder port map (instr, dec_op, use_imm, is_branch, illegal);

  process
  begin
    for i in CASES'range loop
      op <= CASES(i).op; a <= CASES(i).a; b <= CASES(i).b;
      wait for 1 ns;
      report to_string(op) & " " & to_hstring(a) & "," & to_hstring(b) & " -> " & to_hstring(y) & " z"
        & to_string(zero) & " n" & to_string(neg) & " c" & to_string(carry) & " v" & to_string(ovf);
    end loop;
    for k in 0 to 15 loop
      instr <= std_logic_vector(to_unsigned(k * 16 + (k mod 4) * 5, 8));
      wait for 1 ns;
      report "instr " & to_hstring(instr) & " op " & to_string(dec_op) & " imm " & to_string(use_imm) & " br "
        & to_string(is_branch) & " ill " & to_string(illegal);
    end loop;
    wait;
  end process;
end architecture;
