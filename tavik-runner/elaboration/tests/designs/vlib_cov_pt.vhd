library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use std.textio.all;

package cov_pkg is
  type range_t is record
    lo, hi : integer;
  end record;
  type range_vec is array (natural range <>) of range_t;
  type range_vec_ptr is access range_vec;
  type int_vec_ptr is access integer_vector;

  type cov_t is protected
    procedure set_name(s : string);
    impure function get_name return string;
    procedure add_bins(lo, hi : integer; nbins : positive; weight : positive := 1);
    procedure add_cross(a_lo, a_hi, b_lo, b_hi : integer);
    procedure sample(v : integer);
    procedure sample_cross(a, b : integer);
    impure function is_covered return boolean;
    impure function num_bins return natural;
    impure function coverage return real;
    impure function rand_uncovered return integer;
    impure function report_str return string;
    procedure seed(s1, s2 : positive);
  end protected;
end package;

package body cov_pkg is
  type cov_t is protected body
    variable name    : line := new string'("unnamed");
    variable bins    : range_vec_ptr := null;
    variable hits    : int_vec_ptr := null;
    variable weights : int_vec_ptr := null;
    variable nb      : natural := 0;
    variable xa, xb  : range_t := (0, -1);
    variable xhits   : int_vec_ptr := null;
    variable s1v     : positive := 7;
    variable s2v     : positive := 11;

    procedure seed(s1, s2 : positive) is
    begin
      s1v := s1; s2v := s2;
    end procedure;

    procedure set_name(s : string) is
    begin
      deallocate(name);
      name := new string'(s);
    end procedure;

    impure function get_name return string is
    begin
      return name.all;
    end function;

    procedure grow(n : natural) is
      variable nbins : range_vec_ptr;
      variable nhits, nw : int_vec_ptr;
    begin
      nbins := new range_vec(0 to n - 1);
      nhits := new integer_vector'(0 to n - 1 => 0);
      nw    := new integer_vector(0 to n - 1);
      nw.all := (nw'range => 1);
      if bins /= null then
        nbins(0 to nb - 1) := bins.all(0 to nb - 1);
        nhits(0 to nb - 1) := hits.all(0 to nb - 1);
        nw(0 to nb - 1) := weights.all(0 to nb - 1);
        deallocate(bins); deallocate(hits); deallocate(weights);
      end if;
      bins := nbins; hits := nhits; weights := nw;
    end procedure;

    procedure add_bins(lo, hi : integer; nbins : positive; weight : positive := 1) is
      variable span : integer := (hi - lo + 1) / nbins;
      variable base : integer := lo;
    begin
      grow(nb + nbins);
      for i in 0 to nbins - 1 loop
        if i = nbins - 1 then
          bins(nb + i) := (base, hi);
        else
          bins(nb + i) := (base, base + span - 1);
        end if;
        weights(nb + i) := weight;
        base := base + span;
      end loop;
      nb := nb + nbins;
    end procedure;

    procedure add_cross(a_lo, a_hi, b_lo, b_hi : integer) is
    begin
      xa := (a_lo, a_hi); xb := (b_lo, b_hi);
      xhits := new integer_vector(0 to (a_hi - a_lo + 1) * (b_hi - b_lo + 1) - 1);
      for i in xhits'range loop
        xhits(i) := 0;
      end loop;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to nb - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          hits(i) := hits(i) + 1;
        end if;
      end loop;
    end procedure;

    procedure sample_cross(a, b : integer) is
      constant w : integer := xb.hi - xb.lo + 1;
    begin
      if a >= xa.lo and a <= xa.hi and b >= xb.lo and b <= xb.hi then
        xhits((a - xa.lo) * w + (b - xb.lo)) := xhits((a - xa.lo) * w + (b - xb.lo)) + 1;
      end if;
    end procedure;

    impure function num_bins return natural is
    begin
      return nb;
    end function;

    impure function is_covered return boolean is
    begin
      for i in 0 to nb - 1 loop
        if hits(i) = 0 then return false; end if;
      end loop;
      if xhits /= null then
        for i in xhits'range loop
          if xhits(i) = 0 then return false; end if;
        end loop;
      end if;
      return true;
    end function;

    impure function coverage return real is
      variable c : natural := 0;
    begin
      for i in 0 to nb - 1 loop
        if hits(i) > 0 then c := c + 1; end if;
      end loop;
      return 100.0 * real(c) / real(nb);
    end function;

    impure function rand_uncovered return integer is
      variable total : natural := 0;
      variable r : real;
      variable pick : integer;
      variable acc : natural := 0;
    begin
      for i in 0 to nb - 1 loop
        if hits(i) = 0 then total := total + weights(i); end if;
      end loop;
      if total = 0 then
        return integer'low;
      end if;
      uniform(s1v, s2v, r);
      pick := integer(floor(r * real(total)));
      for i in 0 to nb - 1 loop
        if hits(i) = 0 then
          acc := acc + weights(i);
          if pick < acc then
            uniform(s1v, s2v, r);
            return bins(i).lo + integer(floor(r * real(bins(i).hi - bins(i).lo + 1)));
          end if;
        end if;
      end loop;
      report "unreachable" severity failure;
      return 0;
    end function;

    impure function report_str return string is
      variable l : line;
      variable res : line;
    begin
      write(l, name.all & ":");
      for i in 0 to nb - 1 loop
        write(l, string'(" [") & integer'image(bins(i).lo) & ":" & integer'image(bins(i).hi) & "]=" & integer'image(hits(i)));
      end loop;
      if xhits /= null then
        write(l, string'(" x"));
        for i in xhits'range loop
          write(l, integer'image(xhits(i)));
          if i /= xhits'high then write(l, ','); end if;
        end loop;
      end if;
      return l.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.cov_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type item_t is (addr, data, ctrl);
  shared variable cov_addr, cov_data, cov_ctrl : cov_t;
  shared variable xcov : cov_t;

  procedure init(variable c : inout cov_t; nm : string; lo, hi : integer; n : positive) is
  begin
    c.set_name(nm);
    c.add_bins(lo, hi, n);
  end procedure;

  procedure close_item(variable c : inout cov_t; signal clk : in std_logic) is
    variable v, iters : integer := 0;
  begin
    while not c.is_covered loop
      v := c.rand_uncovered;
      c.sample(v);
      iters := iters + 1;
      wait until rising_edge(clk);
    end loop;
    report c.get_name & " " & integer'image(integer(c.coverage)) & "% after " & integer'image(iters) & " at " & time'image(now);
    report c.report_str;
  end procedure;

  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 2 us;
  process
  begin
    for it in item_t loop
      case it is
        when addr => init(cov_addr, item_t'image(it) & "_cov", 0, 15, 4); cov_addr.seed(3, 5);
        when data => init(cov_data, item_t'image(it) & "_cov", 0, 31, 5); cov_data.seed(4, 5);
        when ctrl => init(cov_ctrl, item_t'image(it) & "_cov", 0, 47, 6); cov_ctrl.seed(5, 5);
      end case;
    end loop;
    cov_ctrl.add_bins(100, 103, 2, 5);
    report "bins: " & integer'image(cov_addr.num_bins) & " " & integer'image(cov_data.num_bins) & " " & integer'image(cov_ctrl.num_bins);
    for it in item_t loop
      case it is
        when addr => close_item(cov_addr, clk);
        when data => close_item(cov_data, clk);
        when ctrl => close_item(cov_ctrl, clk);
      end case;
    end loop;
    assert cov_ctrl.rand_uncovered = integer'low report "should be none left" severity error;
    xcov.set_name("cross_a_b");
    xcov.add_bins(0, 1, 1);
    xcov.add_cross(0, 2, 5, 6);
    xcov.sample(0);
    for a in 0 to 2 loop
      for b in 5 to 7 loop
        if (a + b) mod 2 = 0 or a = 1 then
          xcov.sample_cross(a, b);
        end if;
      end loop;
    end loop;
    report xcov.report_str & " covered=" & boolean'image(xcov.is_covered);
    xcov.sample_cross(0, 6); xcov.sample_cross(2, 6);
    report xcov.report_str & " covered=" & boolean'image(xcov.is_covered);
    xcov.set_name("renamed_to_a_much_longer_name_than_before");
    report xcov.get_name & " len " & integer'image(xcov.num_bins);
    wait;
  end process;
end architecture;
