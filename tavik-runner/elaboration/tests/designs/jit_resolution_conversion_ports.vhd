-- Conversion functions on ports: an in port converts its actual (to a scalar, and to an array), an out port
-- converts its formal back.
package conv_pkg is
  type level_t is (low, mid, high, peak);
  function to_level(i : integer) return level_t;
  function to_count(l : level_t) return integer;
  function to_bits(i : integer) return bit_vector;
end package;

package body conv_pkg is
  function to_level(i : integer) return level_t is
  begin
    case i mod 4 is
      when 0 => return low;
      when 1 => return mid;
      when 2 => return high;
      when others => return peak;
    end case;
  end function;
  function to_count(l : level_t) return integer is
  begin
    return level_t'pos(l) * 10 + 5;
  end function;
  function to_bits(i : integer) return bit_vector is
    variable r : bit_vector(3 downto 0);
    variable v : integer := i;
  begin
    for k in r'reverse_range loop
      if v mod 2 = 1 then r(k) := '1'; else r(k) := '0'; end if;
      v := v / 2;
    end loop;
    return r;
  end function;
end package body;

use work.conv_pkg.all;

entity stage is
  port (level_in : in level_t; bits_in : in bit_vector(3 downto 0); level_out : out level_t;
        ones : out natural);
end entity;

architecture a of stage is
begin
  process (bits_in)
    variable n : natural;
  begin
    n := 0;
    for k in bits_in'range loop
      if bits_in(k) = '1' then n := n + 1; end if;
    end loop;
    ones <= n;
  end process;
  level_out <= level_t'rightof(level_in) when level_in /= peak else low;
end architecture;

use work.conv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal count_in : integer := 0;
  signal count_out : integer := 0;
  signal ones : natural := 0;
begin
  u : entity work.stage port map (level_in => to_level(count_in), bits_in => to_bits(count_in),
                                     to_count(level_out) => count_out, ones => ones);

  process
    variable total : integer := 0;
  begin
    for i in 1 to 3000 loop
      count_in <= i;
      wait for 1 ns;
      total := total + count_out + ones;
      if i <= 5 or i mod 1000 = 0 then
        report "in " & integer'image(i) & " out " & integer'image(count_out) & " ones " & integer'image(ones) & " total " &
               integer'image(total);
      end if;
    end loop;
    wait;
  end process;
end architecture;
