-- A package-level shared protected generator drawn by two instances of a traffic source; a
-- protected counter ends the run with std.env.finish from inside its method once enough packets
-- arrived.
library ieee;
use ieee.math_real.all;

package traffic_pkg is
  type generator is protected
    procedure seed(a, b : positive);
    impure function next_delay(max : positive) return natural;
  end protected;

  type tally is protected
    procedure count(who : string; limit : positive);
  end protected;

  shared variable rand : generator;
  shared variable packets : tally;
end package;

package body traffic_pkg is
  type generator is protected body
    variable s1 : positive := 3;
    variable s2 : positive := 5;
    procedure seed(a, b : positive) is
    begin
      s1 := a;
      s2 := b;
    end procedure;
    impure function next_delay(max : positive) return natural is
      variable r : real;
    begin
      uniform(s1, s2, r);
      return 1 + integer(trunc(r * real(max)));
    end function;
  end protected body;

  type tally is protected body
    variable n : natural := 0;
    procedure count(who : string; limit : positive) is
    begin
      n := n + 1;
      report "packet " & integer'image(n) & " from " & who;
      if n = limit then
        report "limit reached at " & time'image(now);
        std.env.finish;
      end if;
    end procedure;
  end protected body;
end package body;

use work.traffic_pkg.all;

entity source is
  generic (name : string; phase : time);
end entity;

architecture sim of source is
begin
  process
    variable d : natural;
  begin
    wait for phase;
    loop
      d := rand.next_delay(20);
      wait for d * 1 ns;
      packets.count(name & " after " & integer'image(d) & " ns", 9);
    end loop;
  end process;
end architecture;

use work.traffic_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  seeding : process
  begin
    rand.seed(1234, 5678);
    wait;
  end process;

  a : entity work.source generic map (name => "a", phase => 0.5 ns);
  b : entity work.source generic map (name => "b", phase => 0.25 ns);
end architecture;
