-- Protected counters behind shared variables of a package and of each generated cell, integer powers and
-- real arithmetic in loops, ending in a real product that overflows its type.
package counters_pkg is
  type counter_t is protected
    procedure add(n : integer);
    impure function total return integer;
  end protected;
  shared variable calls : counter_t;
end package;

package body counters_pkg is
  type counter_t is protected body
    variable sum : integer := 0;
    procedure add(n : integer) is
    begin
      sum := sum + n;
    end procedure;
    impure function total return integer is
    begin
      return sum;
    end function;
  end protected body;
end package body;

use work.counters_pkg.all;
entity cell is
  generic (K : integer);
  port (done : out boolean);
end entity;

architecture rtl of cell is
  shared variable own : counter_t;
begin
  process is
    variable r : real := 1.0;
    variable peak : real := 0.0;
    variable below : natural := 0;
  begin
    for i in 0 to 40 loop
      own.add(K * 2 ** (i mod 21) + (-3) ** (i mod 5));
      calls.add(1);
      r := r * 1.25 - real(i) / 8.0 + real(K);
      if r > peak then
        peak := r;
      end if;
      if r <= 2.0 * real(K) or r /= r then
        below := below + 1;
      end if;
      peak := maximum(peak, r - 1.0);
      r := minimum(r, 1.0e6);
      wait for 1 ns;
    end loop;
    report "cell " & integer'image(K) & " total " & integer'image(own.total) & " peak " &
      real'image(peak) & " below " & integer'image(below);
    done <= true;
    wait;
  end process;
end architecture;

use work.counters_pkg.all;
entity tb is
end entity;

architecture bench of tb is
  type flags is array (1 to 3) of boolean;
  signal done : flags := (others => false);
begin
  cells : for n in 1 to 3 generate
    u : entity work.cell generic map (K => 10 * n - 7) port map (done => done(n));
  end generate;

  process is
    variable x : real := 3.0;
  begin
    wait until done = (true, true, true);
    report "calls " & integer'image(calls.total);
    for i in 1 to 10 loop
      x := x * 1.0e40 * x;
      report "x " & real'image(x);
    end loop;
    wait;
  end process;
end architecture;
