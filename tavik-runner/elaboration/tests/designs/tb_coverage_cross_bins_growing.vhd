-- An OSVVM-style functional coverage model written by hand: a protected type whose bin list is
-- an access to an array that grows as bins are added, cross bins of two ranges, an illegal bin,
-- at-least goals and a coverage report written with textio.
use std.textio.all;

package cov_pkg is
  type range_t is record
    lo, hi : integer;
  end record;
  type cov_t is protected
    procedure set_name(n : string);
    procedure add_bin(r : range_t; goal : positive := 1; illegal : boolean := false);
    procedure add_cross(a, b : range_t; goal : positive := 1);
    procedure sample(v : integer);
    procedure sample(a, b : integer);
    impure function covered return boolean;
    impure function percent return real;
    impure function illegal_hits return natural;
    procedure write_report;
  end protected cov_t;
end package cov_pkg;

package body cov_pkg is
  type cov_t is protected body
    type bin_t is record
      a, b    : range_t;
      crossed : boolean;
      goal    : positive;
      count   : natural;
      illegal : boolean;
    end record;
    type bin_array is array (natural range <>) of bin_t;
    type bin_array_ptr is access bin_array;
    variable bins    : bin_array_ptr := null;
    variable used    : natural := 0;
    variable name    : line := new string'("unnamed");
    variable illegal_count : natural := 0;

    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;

    procedure append(b : bin_t) is
      variable bigger : bin_array_ptr;
    begin
      if bins = null then
        bins := new bin_array(0 to 1);
      elsif used = bins'length then
        bigger := new bin_array(0 to 2 * bins'length - 1);
        bigger(0 to used - 1) := bins(0 to used - 1);
        deallocate(bins);
        bins := bigger;
      end if;
      bins(used) := b;
      used := used + 1;
    end procedure;

    procedure add_bin(r : range_t; goal : positive := 1; illegal : boolean := false) is
    begin
      append((a => r, b => (0, -1), crossed => false, goal => goal, count => 0, illegal => illegal));
    end procedure;

    procedure add_cross(a, b : range_t; goal : positive := 1) is
    begin
      for i in a.lo to a.hi loop
        for j in b.lo to b.hi loop
          append((a => (i, i), b => (j, j), crossed => true, goal => goal, count => 0, illegal => false));
        end loop;
      end loop;
    end procedure;

    function inside(v : integer; r : range_t) return boolean is
    begin
      return v >= r.lo and v <= r.hi;
    end function;

    procedure sample(v : integer) is
    begin
      for i in 0 to used - 1 loop
        if not bins(i).crossed and inside(v, bins(i).a) then
          bins(i).count := bins(i).count + 1;
          if bins(i).illegal then
            illegal_count := illegal_count + 1;
            report name.all & ": illegal value " & integer'image(v) severity error;
          end if;
          return;
        end if;
      end loop;
    end procedure;

    procedure sample(a, b : integer) is
    begin
      for i in 0 to used - 1 loop
        if bins(i).crossed and inside(a, bins(i).a) and inside(b, bins(i).b) then
          bins(i).count := bins(i).count + 1;
        end if;
      end loop;
    end procedure;

    impure function percent return real is
      variable legal, done : natural := 0;
    begin
      for i in 0 to used - 1 loop
        if not bins(i).illegal then
          legal := legal + 1;
          if bins(i).count >= bins(i).goal then
            done := done + 1;
          end if;
        end if;
      end loop;
      if legal = 0 then
        return 100.0;
      end if;
      return 100.0 * real(done) / real(legal);
    end function;

    impure function covered return boolean is
    begin
      return percent = 100.0;
    end function;

    impure function illegal_hits return natural is
    begin
      return illegal_count;
    end function;

    procedure write_report is
      variable l : line;
    begin
      write(l, string'("coverage of ") & name.all & ": " & integer'image(used) & " bins in "
        & integer'image(bins'length) & " slots");
      writeline(output, l);
      for i in 0 to used - 1 loop
        write(l, i, right, 3);
        write(l, string'(" "));
        if bins(i).crossed then
          write(l, "(" & integer'image(bins(i).a.lo) & "," & integer'image(bins(i).b.lo) & ")", left, 12);
        else
          write(l, integer'image(bins(i).a.lo) & " to " & integer'image(bins(i).a.hi), left, 12);
        end if;
        write(l, bins(i).count, right, 4);
        write(l, string'(" / "));
        write(l, bins(i).goal);
        if bins(i).illegal then
          write(l, string'(" illegal"));
        elsif bins(i).count < bins(i).goal then
          write(l, string'(" HOLE"));
        end if;
        writeline(output, l);
      end loop;
      write(l, string'("percent "));
      write(l, percent, right, 7, 2);
      writeline(output, l);
    end procedure;
  end protected body cov_t;
end package body cov_pkg;

use work.cov_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable len_cov   : cov_t;
  shared variable cross_cov : cov_t;
begin
  process
    variable seed : natural := 12345;
    variable len, kind : integer;
    impure function next_random(modulus : positive) return natural is
    begin
      seed := (seed * 1103 + 12345) mod 65536;
      return (seed / 16) mod modulus;
    end function;
  begin
    len_cov.set_name("length");
    len_cov.add_bin((0, 0), goal => 2);
    len_cov.add_bin((1, 7));
    len_cov.add_bin((8, 15), goal => 3);
    len_cov.add_bin((16, 16), illegal => true);
    len_cov.add_bin((17, 31));
    cross_cov.set_name("kind x parity");
    cross_cov.add_cross((0, 2), (0, 1), goal => 2);
    for i in 1 to 40 loop
      len := next_random(20);
      kind := next_random(3);
      len_cov.sample(len);
      cross_cov.sample(kind, len mod 2);
      exit when len_cov.covered and cross_cov.covered;
    end loop;
    len_cov.write_report;
    cross_cov.write_report;
    report "length covered " & boolean'image(len_cov.covered) & ", cross covered "
      & boolean'image(cross_cov.covered) & ", illegal hits " & integer'image(len_cov.illegal_hits);
    wait;
  end process;
end architecture sim;
