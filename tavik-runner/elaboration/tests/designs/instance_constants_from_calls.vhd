-- Constants of instances computed by one call over generics: values that repeat across instances, a
-- truncation warning in every instance that truncates, a width that a generic gives, and functions that
-- read a generic of their architecture or report.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package words is
  function word(n : natural) return std_logic_vector;
end package words;
package body words is
  function word(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 2 ** 12, 12));
  end function;
end package body words;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.words.all;
entity cell is
  generic (k : integer; w : positive);
  port (o : out std_logic_vector(15 downto 0); p : out std_logic_vector(11 downto 0);
        q : out unsigned(7 downto 0); r : out std_logic_vector(7 downto 0));
end entity cell;
architecture rtl of cell is
  function scaled(n : integer) return unsigned is
  begin
    return to_unsigned(n * w, 8);
  end function;
  function noted(n : integer) return std_logic_vector is
  begin
    report "noted " & integer'image(n);
    return std_logic_vector(to_signed(n, 8));
  end function;
  constant s : signed(15 downto 0) := to_signed(k mod 3 - 1, 16);
  constant u : unsigned(3 downto 0) := to_unsigned(k * 4, 4);
  constant v : unsigned(w - 1 downto 0) := to_unsigned(k mod 2, w);
  constant x : std_logic_vector(11 downto 0) := word(k mod 2 + 7);
  constant y : unsigned(7 downto 0) := scaled(k mod 2);
  constant z : std_logic_vector(7 downto 0) := noted(k mod 2);
begin
  o <= std_logic_vector(s) when v'length > 2 else std_logic_vector(s + signed(resize(u, 16)));
  p <= x;
  q <= y + resize(v, 8);
  r <= z;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  type o_array is array (0 to 5) of std_logic_vector(15 downto 0);
  type p_array is array (0 to 5) of std_logic_vector(11 downto 0);
  type q_array is array (0 to 5) of unsigned(7 downto 0);
  type r_array is array (0 to 5) of std_logic_vector(7 downto 0);
  signal o : o_array;
  signal p : p_array;
  signal q : q_array;
  signal r : r_array;
begin
  cells : for i in 0 to 5 generate
    c : entity work.cell generic map (k => i, w => 2 + i mod 2) port map (o => o(i), p => p(i), q => q(i), r => r(i));
  end generate;
  process is
  begin
    wait for 1 ns;
    for i in 0 to 5 loop
      report integer'image(i) & ": " & integer'image(to_integer(signed(o(i)))) & " " &
        integer'image(to_integer(unsigned(p(i)))) & " " & integer'image(to_integer(q(i))) & " " &
        integer'image(to_integer(signed(r(i))));
    end loop;
    wait;
  end process;
end architecture bench;
