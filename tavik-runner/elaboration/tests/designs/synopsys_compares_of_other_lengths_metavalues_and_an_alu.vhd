-- Comparisons of vectors of other lengths under std_logic_unsigned and std_logic_signed (in two
-- units), metavalues in arithmetic, an ALU and a signed accumulator written the old way.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_signed.all;

package sgn is
  function seq(a, b : std_logic_vector) return boolean;
  function slt(a, b : std_logic_vector) return boolean;
  function sadd(a, b : std_logic_vector) return std_logic_vector;
  function sint(a : std_logic_vector) return integer;
end package;

package body sgn is
  function seq(a, b : std_logic_vector) return boolean is begin return a = b; end function;
  function slt(a, b : std_logic_vector) return boolean is begin return a < b; end function;
  function sadd(a, b : std_logic_vector) return std_logic_vector is begin return a + b; end function;
  function sint(a : std_logic_vector) return integer is begin return conv_integer(a); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity alu is
  port (op : in std_logic_vector(2 downto 0); a, b : in std_logic_vector(7 downto 0);
        y : out std_logic_vector(7 downto 0); z, c : out std_logic);
end alu;

architecture rtl of alu is
begin
  process (op, a, b)
    variable r : std_logic_vector(8 downto 0);
  begin
    case op is
      when "000" => r := unsigned('0' & a) + unsigned('0' & b);
      when "001" => r := unsigned('0' & a) - unsigned('0' & b);
      when "010" => r := '0' & (a and b);
      when "011" => r := '0' & (a or b);
      when "100" => r := '0' & (a xor b);
      when "101" => r := conv_std_logic_vector(shl(unsigned(a), unsigned(b(2 downto 0))), 9);
      when "110" => r := '0' & conv_std_logic_vector(shr(signed(a), unsigned(b(2 downto 0))), 8);
      when others => r := conv_std_logic_vector(signed(a) * signed(b(3 downto 0)), 9);
    end case;
    y <= r(7 downto 0);
    c <= r(8);
    if r(7 downto 0) = "00000000" then z <= '1'; else z <= '0'; end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.conv_std_logic_vector;
use work.sgn.all;

entity tb is
end tb;

architecture sim of tb is
  signal op : std_logic_vector(2 downto 0);
  signal a, b, y : std_logic_vector(7 downto 0);
  signal z, c : std_logic;
begin
  dut : entity work.alu port map (op, a, b, y, z, c);
  process
    variable acc : std_logic_vector(11 downto 0) := (others => '0');
    variable x : std_logic_vector(3 downto 0);
  begin
    report "u: 1000 = 01000 " & boolean'image(std_logic_vector'("1000") = "01000") & " s: " & boolean'image(seq("1000", "11000"));
    report "u: 1000 < 0111 " & boolean'image(std_logic_vector'("1000") < "0111") & " s: " & boolean'image(slt("1000", "0111"));
    report "u: 1111 > 00001 " & boolean'image(std_logic_vector'("1111") > "00001") & " s: " & boolean'image(slt("1111", "00001"));
    report "u: 1000 /= 1000 " & boolean'image(std_logic_vector'("1000") /= "1000");
    report "u add " & to_string(std_logic_vector'("1111") + "0001") & " s add " & to_string(sadd("1111", "01"));
    report "s int " & integer'image(sint("1000")) & " " & integer'image(sint("0111")) & " " & integer'image(sint("1"));
    report "u int " & integer'image(conv_integer(std_logic_vector'("1000000000000000000000000000000")));
    x := "10X1";
    report "meta add " & to_string(x + 1);
    report "meta cmp " & boolean'image(x = 9) & " " & boolean'image(x < 15);
    report "meta int " & integer'image(conv_integer(x));
    report "L H " & to_string(std_logic_vector'("LH") + "01") & " " & integer'image(conv_integer(std_logic_vector'("HLH")));
    for i in 0 to 7 loop
      op <= conv_std_logic_vector(i, 3);
      a <= x"9C";
      b <= x"A6";
      wait for 1 ns;
      report "op " & integer'image(i) & " y " & to_hstring(y) & " z " & std_logic'image(z) & " c " & std_logic'image(c);
      acc := acc + y;
    end loop;
    report "acc " & to_hstring(acc);
    a <= x"00"; b <= x"00"; op <= "001";
    wait for 1 ns;
    report "zero y " & to_hstring(y) & " z " & std_logic'image(z);
    wait;
  end process;
end sim;
