-- Component and entity ports of arrays of vectors and of records with unconstrained elements, associated
-- with slices; a type over the port's 'ELEMENT.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec_t is record
    tag  : std_logic_vector;
    vals : slv_array;
  end record;
  type rec_array is array (natural range <>) of rec_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

-- Reverses the order of its lanes and inverts them.
entity flipper is
  port (
    d : in slv_array;
    q : out slv_array);
end entity;

architecture rtl of flipper is
  type mem_t is array (d'range) of d'element;
  signal m : mem_t;
begin
  g : for i in d'range generate
    m(i) <= not d(i);
    q(q'low + d'high - i) <= m(i);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

-- Sums the values of each record of its input.
entity rec_sum is
  port (
    r : in rec_array;
    s : out slv_array);
end entity;

architecture rtl of rec_sum is
begin
  process (r)
    variable acc : unsigned(s'element'range);
  begin
    for i in r'range loop
      acc := (others => '0');
      for j in r(i).vals'range loop
        acc := acc + unsigned(r(i).vals(j));
      end loop;
      s(i - r'low + s'low) <= std_logic_vector(acc);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component flipper is
    port (
      d : in slv_array;
      q : out slv_array);
  end component;
  signal five : slv_array(0 to 4)(3 downto 0) := ("0000", "0001", "0010", "0011", "0100");
  signal got : slv_array(10 to 14)(3 downto 0);
  signal part : slv_array(0 to 2)(3 downto 0);
  signal recs : rec_array(0 to 2)(tag(1 downto 0), vals(0 to 1)(5 downto 0));
  signal sums : slv_array(0 to 3)(5 downto 0) := (others => (others => '0'));
begin
  f0 : component flipper port map (d => five, q => got);
  f1 : entity work.flipper port map (d => five(1 to 3), q => part);
  rs : entity work.rec_sum port map (r => recs(1 to 2), s => sums(2 to 3));

  process
  begin
    for i in recs'range loop
      recs(i) <= (tag => "01", vals => (std_logic_vector(to_unsigned(i, 6)), std_logic_vector(to_unsigned(10 * i, 6))));
    end loop;
    wait for 1 ns;
    for i in got'range loop
      report "got(" & integer'image(i) & ") = " & to_string(got(i));
    end loop;
    report "part = " & to_string(part(0)) & " " & to_string(part(1)) & " " & to_string(part(2));
    report "sums = " & to_string(sums(0)) & " " & to_string(sums(1)) & " " & to_string(sums(2)) & " " &
      to_string(sums(3));
    wait;
  end process;
end architecture;
