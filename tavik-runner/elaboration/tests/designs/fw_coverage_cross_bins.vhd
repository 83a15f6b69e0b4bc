-- Functional coverage: point bins over ranges with goals, a cross of two points, bins stored in
-- an access to an array that grows as bins are added, holes listed and a percentage reported.
use std.textio.all;

package cov_pkg is
  type cov_t is protected
    procedure set_name(n : string);
    procedure add_bin(lo, hi : integer; goal : positive := 1; name : string := "");
    procedure add_cross(a_lo, a_hi, b_lo, b_hi : integer; goal : positive := 1);
    procedure sample(v : integer);
    procedure sample(a, b : integer);
    impure function bin_count return natural;
    impure function coverage return natural;
    impure function is_covered return boolean;
    procedure write_holes;
  end protected;
end package;

package body cov_pkg is
  type bin_t is record
    a_lo, a_hi, b_lo, b_hi : integer;
    goal, hits : natural;
    name : line;
  end record;
  type bin_array_t is array (natural range <>) of bin_t;
  type bin_array_ptr is access bin_array_t;

  type cov_t is protected body
    variable bins : bin_array_ptr := null;
    variable used : natural := 0;
    variable cname : line := new string'("cov");

    procedure set_name(n : string) is
    begin
      deallocate(cname);
      cname := new string'(n);
    end procedure;

    procedure grow is
      variable bigger : bin_array_ptr;
    begin
      if bins = null then
        bins := new bin_array_t(0 to 1);
      elsif used = bins'length then
        bigger := new bin_array_t(0 to 2 * bins'length - 1);
        bigger(0 to used - 1) := bins(0 to used - 1);
        deallocate(bins);
        bins := bigger;
      end if;
    end procedure;

    procedure push(a_lo, a_hi, b_lo, b_hi : integer; goal : positive; name : string) is
    begin
      grow;
      bins(used) := (a_lo => a_lo, a_hi => a_hi, b_lo => b_lo, b_hi => b_hi, goal => goal, hits => 0, name => new string'(name));
      used := used + 1;
    end procedure;

    procedure add_bin(lo, hi : integer; goal : positive := 1; name : string := "") is
      variable nm : line;
    begin
      if name = "" then
        write(nm, "[" & integer'image(lo) & ":" & integer'image(hi) & "]");
      else
        write(nm, name);
      end if;
      push(lo, hi, integer'low, integer'high, goal, nm.all);
      deallocate(nm);
    end procedure;

    procedure add_cross(a_lo, a_hi, b_lo, b_hi : integer; goal : positive := 1) is
    begin
      for a in a_lo to a_hi loop
        for b in b_lo to b_hi loop
          push(a, a, b, b, goal, "(" & integer'image(a) & "," & integer'image(b) & ")");
        end loop;
      end loop;
    end procedure;

    procedure sample(a, b : integer) is
    begin
      for i in 0 to used - 1 loop
        if a >= bins(i).a_lo and a <= bins(i).a_hi and b >= bins(i).b_lo and b <= bins(i).b_hi then
          bins(i).hits := bins(i).hits + 1;
        end if;
      end loop;
    end procedure;

    procedure sample(v : integer) is
    begin
      sample(v, 0);
    end procedure;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    impure function coverage return natural is
      variable met : natural := 0;
    begin
      if used = 0 then
        return 0;
      end if;
      for i in 0 to used - 1 loop
        if bins(i).hits >= bins(i).goal then
          met := met + 1;
        end if;
      end loop;
      return met * 100 / used;
    end function;

    impure function is_covered return boolean is
    begin
      return coverage = 100;
    end function;

    procedure write_holes is
      variable l : line;
    begin
      write(l, cname.all & ": " & integer'image(coverage) & "% of " & integer'image(used) & " bins; holes:");
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          write(l, ' ' & bins(i).name.all & '=' & integer'image(bins(i).hits) & '/' & integer'image(bins(i).goal));
        end if;
      end loop;
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

use std.textio.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable len_cov, cross_cov : cov_t;
  signal len : natural := 0;
begin
  stim : process
  begin
    for i in 0 to 30 loop
      len <= (i * 7) mod 23;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  sampler : process (len)
  begin
    len_cov.sample(len);
    cross_cov.sample(len mod 3, len mod 4);
  end process;

  report_p : process
  begin
    len_cov.set_name("length");
    len_cov.add_bin(0, 0, name => "zero");
    len_cov.add_bin(1, 3, goal => 3);
    len_cov.add_bin(4, 15, 6, "mid");
    len_cov.add_bin(16, 22, 2);
    len_cov.add_bin(23, 64, name => "big");
    cross_cov.set_name("mod3 x mod4");
    cross_cov.add_cross(0, 2, 0, 3, goal => 2);
    wait for 10 ns;
    len_cov.write_holes;
    cross_cov.write_holes;
    wait for 25 ns;
    len_cov.write_holes;
    cross_cov.write_holes;
    assert cross_cov.bin_count = 12;
    assert not len_cov.is_covered report "bin 'big' cannot be hit" severity warning;
    wait;
  end process;
end architecture;
