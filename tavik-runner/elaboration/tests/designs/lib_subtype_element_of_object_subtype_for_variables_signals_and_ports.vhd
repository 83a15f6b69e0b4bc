-- 'ELEMENT of the 'SUBTYPE of an array of vectors, for a signal and for a port sized by its actual.
library ieee;
use ieee.std_logic_1164.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

-- The last lane that is not all zeros.
entity last_nonzero is
  port (
    d : in slv_array;
    q : out std_logic_vector);
end entity;

architecture rtl of last_nonzero is
  signal held : d'subtype'element;
begin
  process (d)
    variable w : d'subtype'element;
  begin
    w := (others => '0');
    for i in d'range loop
      if d(i) /= (d(i)'range => '0') then
        w := d(i);
      end if;
    end loop;
    held <= w;
  end process;
  q <= held;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : slv_array(0 to 3)(7 downto 0) := (x"00", x"3C", x"00", x"00");
  signal q : std_logic_vector(7 downto 0);
  type pair_t is array (0 to 1) of s'subtype'element;
begin
  u : entity work.last_nonzero port map (d => s, q => q);

  process
    variable x : s'subtype'element;
    variable p : pair_t;
  begin
    x := x"A5";
    p := (x, not x);
    wait for 1 ns;
    report "x = " & to_hstring(x) & " x'left = " & integer'image(x'left) & " p(1) = " & to_hstring(p(1)) &
      " q = " & to_hstring(q);
    s(2) <= x;
    wait for 1 ns;
    report "q = " & to_hstring(q);
    wait;
  end process;
end architecture;
