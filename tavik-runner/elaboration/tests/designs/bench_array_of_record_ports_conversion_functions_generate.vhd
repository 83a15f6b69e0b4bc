-- Array-of-record ports joined to integer arrays by conversion functions on both sides in a for
-- generate: the input converted from each row of a matrix signal, the output converted back into it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rp is
  type rec_t is record
    a : natural;
    ok : boolean;
  end record;
  type recs_t is array (natural range <>) of rec_t;
  type ints_t is array (natural range <>) of integer;
  function to_ints (r : recs_t) return ints_t;
  function to_recs (n : ints_t) return recs_t;
end package rp;

package body rp is
  function to_ints (r : recs_t) return ints_t is
    variable v : ints_t(r'range);
  begin
    for i in r'range loop
      if r(i).ok then
        v(i) := r(i).a;
      else
        v(i) := -1;
      end if;
    end loop;
    return v;
  end function;
  function to_recs (n : ints_t) return recs_t is
    variable v : recs_t(n'range);
  begin
    for i in n'range loop
      v(i) := (a => abs n(i), ok => n(i) >= 0);
    end loop;
    return v;
  end function;
end package body rp;

use work.rp.all;

entity dev is
  generic (K : natural);
  port (rin : in recs_t(0 to 2); rout : out recs_t(0 to 2));
end entity dev;

architecture a of dev is
begin
  process (rin)
  begin
    for i in rin'range loop
      rout(i) <= (a => rin(i).a * K, ok => rin(i).ok and i /= K);
    end loop;
  end process;
end architecture a;

use work.rp.all;

entity tb is
end entity tb;

architecture sim of tb is
  type mat_t is array (0 to 1) of ints_t(0 to 2);
  signal src : mat_t := ((1, -2, 3), (4, 5, -6));
  signal dst : mat_t;
begin
  g : for k in 0 to 1 generate
    d : entity work.dev generic map (K => k + 1) port map (rin => to_recs(src(k)), to_ints(rout) => dst(k));
  end generate;
  process
  begin
    wait for 1 ns;
    for k in 0 to 1 loop
      report "dst" & integer'image(k) & " " & integer'image(dst(k)(0)) & " " & integer'image(dst(k)(1)) & " "
        & integer'image(dst(k)(2));
    end loop;
    src(1)(1) <= -7;
    wait for 1 ns;
    report "dst1 " & integer'image(dst(1)(0)) & " " & integer'image(dst(1)(1)) & " " & integer'image(dst(1)(2));
    wait;
  end process;
end architecture sim;
