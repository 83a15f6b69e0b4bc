-- A composite resolved as a whole: an integer_vector whose resolution function sums the drivers
-- element by element, driven by processes of the architecture and by out ports of instances.
package res_pkg is
  type iv_array is array (natural range <>) of integer_vector;
  function sum_all(drivers : iv_array) return integer_vector;
  subtype summed is sum_all integer_vector;
end package;

package body res_pkg is
  function sum_all(drivers : iv_array) return integer_vector is
    variable r : integer_vector(drivers(drivers'low)'range) := (others => 0);
  begin
    for d in drivers'range loop
      for i in r'range loop
        r(i) := r(i) + drivers(d)(i);
      end loop;
    end loop;
    return r;
  end function;
end package body;

use work.res_pkg.all;

entity voter is
  generic (slot : natural; weight : integer);
  port (votes : out summed(0 to 3) := (others => 0));
end entity;

architecture a of voter is
begin
  process
  begin
    wait for (slot + 1) * 1 ns;
    votes(slot) <= weight;
    wait for 10 ns;
    votes <= (others => 1);
    wait;
  end process;
end architecture;

use work.res_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal tally : summed(0 to 3) := (others => 0);
  function img(v : integer_vector) return string is
  begin
    if v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return integer'image(v(v'left)) & "," & img(v(v'left + 1 to v'right));
  end function;
begin
  g : for k in 0 to 2 generate
    u : entity work.voter generic map (slot => k, weight => 10 * (k + 1)) port map (tally);
  end generate;
  extra : entity work.voter generic map (slot => 1, weight => -5) port map (votes => tally);

  driver : process
  begin
    tally <= (others => 0);
    wait for 5 ns;
    tally(3) <= 100;
    wait;
  end process;

  monitor : process
  begin
    for i in 1 to 7 loop
      wait on tally;
      report time'image(now) & " tally " & img(tally) & " drivers " & integer'image(tally'length);
    end loop;
    wait;
  end process;
end architecture;
