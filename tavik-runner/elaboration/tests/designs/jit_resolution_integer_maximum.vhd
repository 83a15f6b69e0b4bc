-- An integer resolved by the largest source; four drivers, one of them a port of two instances.
package max_pkg is
  function maximum_of(v : integer_vector) return integer;
  subtype max_int is maximum_of integer;
end package;

package body max_pkg is
  function maximum_of(v : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
end package body;

use work.max_pkg.all;

entity bidder is
  generic (offset : integer);
  port (tick : in natural; bid : inout max_int := integer'low);
end entity;

architecture a of bidder is
begin
  process (tick) begin
    bid <= (tick * 7 + offset) mod 101 - 50;
  end process;
end architecture;

use work.max_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal best : max_int := integer'low;
  signal tick : natural := 0;
begin
  u1 : entity work.bidder generic map (offset => 3) port map (tick, best);
  u2 : entity work.bidder generic map (offset => 41) port map (tick, best);
  process (tick) begin
    best <= tick mod 13;
  end process;

  process
    variable total : integer := 0;
  begin
    for i in 1 to 4000 loop
      tick <= i;
      wait for 1 ns;
      total := total + best;
      if i mod 1000 = 0 then
        report "tick " & integer'image(i) & " best " & integer'image(best) & " total " & integer'image(total);
      end if;
    end loop;
    wait;
  end process;
end architecture;
