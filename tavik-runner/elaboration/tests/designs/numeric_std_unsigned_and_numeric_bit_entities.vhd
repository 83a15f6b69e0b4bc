library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
entity nsu is
  port (a, b : in std_logic_vector(7 downto 0); s : out std_logic_vector(7 downto 0); lt : out boolean);
end entity;
architecture a of nsu is
begin
  s <= a + b - 1;
  lt <= a < b;
end architecture;

library ieee;
use ieee.numeric_bit.all;
entity nbit is
  port (a : in bit_vector(7 downto 0); q : out signed(7 downto 0); r : out unsigned(3 downto 0));
end entity;
architecture a of nbit is
begin
  q <= shift_right(signed(a), 2) + (-3);
  r <= resize(unsigned(a) rem 11, 4);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
use ieee.numeric_bit;
entity tb is end entity;
architecture sim of tb is
  signal a, b, s : std_logic_vector(7 downto 0);
  signal lt : boolean;
  signal ba : bit_vector(7 downto 0);
  signal q : numeric_bit.signed(7 downto 0);
  signal r : numeric_bit.unsigned(3 downto 0);
begin
  u1 : entity work.nsu port map (a, b, s, lt);
  u2 : entity work.nbit port map (ba, q, r);
  process
    variable v : std_logic_vector(15 downto 0);
  begin
    for i in 0 to 5 loop
      a <= to_slv(i * 47 mod 256, 8);
      b <= to_stdlogicvector(i * 91 mod 256, 8);
      ba <= bit_vector(numeric_bit.to_unsigned(i * 53 mod 256, 8)) when i < 3 else bit_vector(numeric_bit.to_signed(-i * 20, 8));
      wait for 1 ns;
      report "a=" & to_hstring(a) & " b=" & to_hstring(b) & " s=" & to_hstring(s) & " lt=" & boolean'image(lt)
        & " int=" & integer'image(to_integer(s)) & " ba=" & to_string(ba) & " q=" & integer'image(numeric_bit.to_integer(q)) & " r=" & integer'image(numeric_bit.to_integer(r));
    end loop;
    v := x"FFFF";
    report "nsu " & to_string(v + 1) & " " & to_string(v * "11") & " " & integer'image(to_integer(v / x"00FF")) & " " & to_string(v mod 7) & " " & to_string(maximum(v, x"0001"));
    report "nsu2 " & to_string(resize(v, 4)) & " " & to_string(shift_right(v, 4)) & " " & to_string(v srl 12) & " " & boolean'image(v = 65535) & " " & boolean'image(x"00" < 1);
    report "nsu3 " & integer'image(find_leftmost(x"0100", '1')) & " " & to_string(to_01(std_ulogic_vector'("1X0")));
    report "nbit " & integer'image(numeric_bit.to_integer(numeric_bit.signed'("1000"))) & " " & to_string(bit_vector(numeric_bit."rem"(numeric_bit.to_signed(-7, 4), numeric_bit.to_signed(3, 4))))
      & " " & to_string(bit_vector(numeric_bit."mod"(numeric_bit.to_signed(-7, 4), numeric_bit.to_signed(3, 4)))) & " " & boolean'image(numeric_bit.rising_edge(ba(0)));
    wait;
  end process;
end architecture;
