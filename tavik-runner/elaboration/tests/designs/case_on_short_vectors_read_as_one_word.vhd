-- Case statements on vectors of 1 to 9 elements: std_logic_vector of 3, 4, 7 (ascending), 8 and 9 elements,
-- STRING, BIT_VECTOR and UNSIGNED selectors, package constants as choices, metavalues and '-' in the selector
-- (only a choice of the same literal takes them), and a slice of a signal.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package codes is
  constant OP_LOAD : std_logic_vector(2 downto 0) := "101";
  constant OP_STORE : std_logic_vector(2 downto 0) := "110";
end package;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.codes.all;
entity tb is end entity;
architecture a of tb is
  signal s4 : std_logic_vector(7 downto 0) := "00000000";
  function op3(v : std_logic_vector(2 downto 0)) return integer is
  begin
    case v is
      when "000" => return 0;
      when "001" | "010" => return 1;
      when OP_LOAD => return 5;
      when OP_STORE => return 6;
      when "1-1" => return 9;
      when others => return -1;
    end case;
  end function;
  function op7(v : std_logic_vector(0 to 6)) return integer is
  begin
    case v is
      when "0000000" => return 0;
      when "1000000" => return 1;
      when "0000001" => return 2;
      when "X000000" => return 3;
      when others => return -1;
    end case;
  end function;
  function word(v : string(1 to 3)) return integer is
  begin
    case v is
      when "add" => return 1;
      when "sub" => return 2;
      when "and" => return 3;
      when others => return 0;
    end case;
  end function;
  function bits5(v : bit_vector(4 downto 0)) return integer is
  begin
    case v is
      when "00000" => return 0; when "00001" => return 1; when "00010" => return 2; when "00100" => return 3;
      when "01000" => return 4; when "10000" => return 5; when "11111" => return 6; when "10101" => return 7;
      when "01010" => return 8; when "11000" => return 9; when "00011" => return 10;
      when others => return -1;
    end case;
  end function;
  function wide(v : std_logic_vector(8 downto 0)) return integer is
  begin
    case v is
      when "000000000" => return 0; when "100000001" => return 1; when others => return -1;
    end case;
  end function;
  function u8(v : unsigned(7 downto 0)) return integer is
  begin
    case v is
      when x"00" => return 0; when x"FF" => return 1; when x"80" => return 2; when x"01" => return 3;
      when x"7F" => return 4; when "0000ZZZZ" => return 5;
      when others => return -1;
    end case;
  end function;
begin
  process
    variable r : integer;
    variable v4 : std_logic_vector(3 downto 0);
    variable vs : std_logic_vector(2 downto 0);
    constant metas : string := "UX01ZWLH-";
    variable c : character;
  begin
    for i in 0 to 17 loop
      v4 := std_logic_vector(to_unsigned(i mod 16, 4));
      if i = 16 then v4 := "01X1"; end if;
      if i = 17 then v4 := "----"; end if;
      case v4 is
        when "0000" => r := 0; when "0001" => r := 1; when "0010" => r := 2; when "0011" => r := 3;
        when "0100" => r := 4; when "0101" => r := 5; when "0110" => r := 6; when "0111" => r := 7;
        when "1000" => r := 8; when "1001" | "1010" => r := 9; when "1011" => r := 11;
        when "----" => r := 99;
        when others => r := -1;
      end case;
      report "v4 " & to_string(v4) & " " & integer'image(r);
    end loop;
    for i in 0 to 8 loop
      for j in 0 to 8 loop
        vs := "1" & std_logic'value("'" & metas(i + 1) & "'") & std_logic'value("'" & metas(j + 1) & "'");
        report "op3 " & to_string(vs) & " " & integer'image(op3(vs)) & " " & integer'image(op3("0" & vs(1 downto 0)));
      end loop;
    end loop;
    report "op7 " & integer'image(op7("0000000")) & integer'image(op7("1000000")) & integer'image(op7("0000001"))
      & integer'image(op7("X000000")) & integer'image(op7("0X00000"));
    report "word " & integer'image(word("add")) & integer'image(word("sub")) & integer'image(word("and"))
      & integer'image(word("Add"));
    for i in 0 to 31 loop
      report "bits5 " & integer'image(i) & " " & integer'image(bits5(to_bitvector(std_logic_vector(to_unsigned(i, 5)))));
    end loop;
    report "wide " & integer'image(wide("000000000")) & integer'image(wide("100000001")) & integer'image(wide("1000000X1"));
    for i in 0 to 255 loop
      r := u8(to_unsigned(i, 8));
      if r /= -1 then report "u8 " & integer'image(i) & " " & integer'image(r); end if;
    end loop;
    report "u8 z " & integer'image(u8("0000ZZZZ")) & integer'image(u8("0000ZZZ1"));
    for i in 0 to 3 loop
      s4 <= std_logic_vector(to_unsigned(i * 85, 8));
      wait for 1 ns;
      case s4(5 downto 2) is
        when "0000" => r := 0; when "0101" => r := 1; when "1010" => r := 2; when "1111" => r := 3;
        when others => r := -1;
      end case;
      report "sig " & integer'image(r);
    end loop;
    wait;
  end process;
end architecture;
