-- A coverage model written as a protected type: value bins with ranges, an illegal bin, a count goal
-- per bin; a linear congruential generator drives an ALU operand until every bin reaches its goal,
-- the bench reports the holes on the way and the number of draws it took.
package cov_pkg is
  type range_t is record
    lo, hi : integer;
  end record;
  type range_list is array (natural range <>) of range_t;

  type rand_t is protected
    procedure seed(s : natural);
    impure function next_int(lo, hi : integer) return integer;
  end protected;

  type cov_t is protected
    procedure add_bins(new_bins : range_list; goal : positive);
    procedure add_illegal(r : range_t);
    procedure sample(v : integer);
    impure function covered return boolean;
    impure function holes return string;
    impure function hits(i : natural) return natural;
    impure function illegal_hits return natural;
    impure function bin_count return natural;
  end protected;
end package;

package body cov_pkg is
  type rand_t is protected body
    variable state : integer := 1;
    procedure seed(s : natural) is
    begin
      state := s mod 2147483647;
      if state = 0 then
        state := 1;
      end if;
    end procedure;
    impure function next_int(lo, hi : integer) return integer is
    begin
      -- Park-Miller minimal standard, computed without overflow (Schrage).
      state := 16807 * (state mod 127773) - 2836 * (state / 127773);
      if state <= 0 then
        state := state + 2147483647;
      end if;
      return lo + state mod (hi - lo + 1);
    end function;
  end protected body;

  type cov_t is protected body
    constant max_bins : positive := 16;
    variable bins : range_list(0 to max_bins - 1);
    variable counts : integer_vector(0 to max_bins - 1) := (others => 0);
    variable n : natural := 0;
    variable goal_v : positive := 1;
    variable bad : range_t := (1, 0);
    variable bad_hits : natural := 0;

    procedure add_bins(new_bins : range_list; goal : positive) is
    begin
      for i in new_bins'range loop
        assert n < max_bins report "too many bins" severity failure;
        bins(n) := new_bins(i);
        n := n + 1;
      end loop;
      goal_v := goal;
    end procedure;

    procedure add_illegal(r : range_t) is
    begin
      bad := r;
    end procedure;

    procedure sample(v : integer) is
    begin
      if v >= bad.lo and v <= bad.hi then
        bad_hits := bad_hits + 1;
        return;
      end if;
      for i in 0 to n - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          counts(i) := counts(i) + 1;
        end if;
      end loop;
    end procedure;

    impure function covered return boolean is
    begin
      for i in 0 to n - 1 loop
        if counts(i) < goal_v then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function holes_from(first : natural; sep : string) return string is
    begin
      for i in first to n - 1 loop
        if counts(i) < goal_v then
          return sep & "[" & integer'image(bins(i).lo) & ":" & integer'image(bins(i).hi) & "]" &
            holes_from(i + 1, " ");
        end if;
      end loop;
      return "";
    end function;

    impure function holes return string is
    begin
      return holes_from(0, "");
    end function;

    impure function hits(i : natural) return natural is
    begin
      return counts(i);
    end function;

    impure function illegal_hits return natural is
    begin
      return bad_hits;
    end function;

    impure function bin_count return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

use work.cov_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable rnd : rand_t;
  shared variable cov : cov_t;
  signal operand : integer := 0;
begin
  driver : process
    variable draws : natural := 0;
  begin
    rnd.seed(20261221);
    cov.add_bins(((0, 0), (1, 15), (16, 127), (128, 254), (255, 255)), 3);
    cov.add_illegal((200, 219));
    while not cov.covered loop
      operand <= rnd.next_int(0, 255);
      wait for 10 ns;
      cov.sample(operand);
      draws := draws + 1;
      if draws mod 100 = 0 then
        report "after " & integer'image(draws) & " draws holes: " & cov.holes;
      end if;
      assert draws < 5000 report "coverage not closing" severity failure;
    end loop;
    for i in 0 to cov.bin_count - 1 loop
      report "bin " & integer'image(i) & " hits " & integer'image(cov.hits(i));
    end loop;
    report "covered after " & integer'image(draws) & " draws, illegal hits " &
      integer'image(cov.illegal_hits) & ", holes '" & cov.holes & "'";
    wait;
  end process;
end architecture;
