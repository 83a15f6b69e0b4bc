use std.textio.all;
package rand_pkg is
  type rng_pt is protected
    procedure seed(s : positive);
    impure function next_int(lo, hi : integer) return integer;
  end protected;
  type cov_pt is protected
    procedure init(name : string; bins : positive);
    procedure sample(v : integer);
    impure function covered return real;
    impure function summary return string;
    impure function draw(lo, hi : integer) return integer;
  end protected;
end package;

package body rand_pkg is
  type rng_pt is protected body
    variable state : natural := 1;
    procedure seed(s : positive) is begin state := s; end procedure;
    impure function next_int(lo, hi : integer) return integer is
    begin
      state := (state * 1103 + 12345) mod 65536;
      return lo + state mod (hi - lo + 1);
    end function;
  end protected body;

  type cov_pt is protected body
    type hits_ptr is access integer_vector;
    variable hits : hits_ptr;
    variable nm : line;
    variable rng : rng_pt;
    variable samples : natural := 0;
    procedure init(name : string; bins : positive) is
    begin
      if hits /= null then deallocate(hits); end if;
      hits := new integer_vector'(0 to bins - 1 => 0);
      deallocate(nm);
      nm := new string'(name);
      rng.seed(bins * 7);
    end procedure;
    procedure sample(v : integer) is
    begin
      samples := samples + 1;
      if v >= 0 and v <= hits'high then hits(v) := hits(v) + 1; end if;
    end procedure;
    impure function covered return real is
      variable n : natural := 0;
    begin
      for i in hits'range loop
        if hits(i) > 0 then n := n + 1; end if;
      end loop;
      return real(n) * 100.0 / real(hits'length);
    end function;
    impure function summary return string is
      variable l : line;
    begin
      write(l, nm.all & " samples=" & integer'image(samples) & " bins=");
      for i in hits'range loop
        write(l, hits(i));
        if i /= hits'high then write(l, ','); end if;
      end loop;
      return l.all;
    end function;
    impure function draw(lo, hi : integer) return integer is
    begin
      return rng.next_int(lo, hi);
    end function;
  end protected body;
end package body;

use work.rand_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable cov : cov_pt;
  signal value : integer := -1;
  signal done : boolean := false;
begin
  gen : process
    variable local_rng : rng_pt;
  begin
    cov.init("value", 6);
    local_rng.seed(3);
    for i in 1 to 25 loop
      value <= cov.draw(0, 6);
      wait for 1 ns;
      exit when cov.covered >= 100.0;
    end loop;
    report "local rng " & integer'image(local_rng.next_int(10, 20)) & " " & integer'image(local_rng.next_int(10, 20));
    done <= true;
    wait;
  end process;
  mon : process (value)
  begin
    if value >= 0 then cov.sample(value); end if;
  end process;
  fin : process
  begin
    wait until done;
    report cov.summary;
    report "coverage " & real'image(cov.covered) & "% at " & time'image(now);
    cov.init("again", 2);
    report cov.summary;
    wait;
  end process;
end architecture;
