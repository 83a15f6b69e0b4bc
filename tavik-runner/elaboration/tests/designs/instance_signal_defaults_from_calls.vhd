-- Signal defaults of instances computed by one call over generics, alone or under an `others` aggregate:
-- values that repeat across instances, a truncation warning and a note in every instance that shows them,
-- and array lengths that a generic gives.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package words is
  function word(n : natural) return std_logic_vector;
  function noted(n : integer) return std_logic_vector;
end package words;
package body words is
  function word(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n mod 2 ** 12, 12));
  end function;
  function noted(n : integer) return std_logic_vector is
  begin
    report "noted " & integer'image(n);
    return std_logic_vector(to_signed(n, 8));
  end function;
end package body words;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.words.all;
entity cell is
  generic (k : integer; depth : positive);
  port (a : out std_logic_vector(11 downto 0); m : out std_logic_vector(11 downto 0);
        t : out unsigned(3 downto 0); z : out std_logic_vector(7 downto 0));
end entity cell;
architecture rtl of cell is
  type mem_t is array (0 to depth - 1) of std_logic_vector(11 downto 0);
  signal sa : std_logic_vector(11 downto 0) := word(k mod 2 + 5);
  signal sm : mem_t := (others => word(k mod 3));
  signal st : unsigned(3 downto 0) := to_unsigned(k * 4, 4);
  signal sz : std_logic_vector(7 downto 0) := noted(k mod 2);
begin
  a <= sa;
  m <= std_logic_vector(unsigned(sm(depth - 1)) + depth);
  t <= st;
  z <= sz;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  type v12_array is array (0 to 5) of std_logic_vector(11 downto 0);
  type t_array is array (0 to 5) of unsigned(3 downto 0);
  type z_array is array (0 to 5) of std_logic_vector(7 downto 0);
  signal a, m : v12_array;
  signal t : t_array;
  signal z : z_array;
begin
  cells : for i in 0 to 5 generate
    c : entity work.cell generic map (k => i, depth => 1 + i mod 2) port map (a => a(i), m => m(i), t => t(i), z => z(i));
  end generate;
  process is
  begin
    wait for 1 ns;
    for i in 0 to 5 loop
      report integer'image(i) & ": " & integer'image(to_integer(unsigned(a(i)))) & " " &
        integer'image(to_integer(unsigned(m(i)))) & " " & integer'image(to_integer(t(i))) & " " &
        integer'image(to_integer(signed(z(i))));
    end loop;
    wait;
  end process;
end architecture bench;
