library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
  generic (N : integer := 5000);
end entity;

architecture bench of tb is
  type coverage_t is protected
    procedure add_bins(lo, hi, count : integer);
    procedure sample(v : integer);
    procedure sample_cross(a, b : integer);
    impure function covered return natural;
    impure function hits(index : natural) return natural;
    impure function total_bins return natural;
    impure function cross_covered return natural;
  end protected;

  type coverage_t is protected body
    type bin_t is record
      lo, hi : integer;
      count : natural;
    end record;
    type bin_array is array (natural range <>) of bin_t;
    type bin_array_ptr is access bin_array;
    variable bins : bin_array_ptr := null;
    variable n_bins : natural := 0;
    type cross_t is array (0 to 7, 0 to 7) of natural;
    variable cross : cross_t := (others => (others => 0));

    procedure add_bins(lo, hi, count : integer) is
      variable old : bin_array_ptr := bins;
      variable width : integer := (hi - lo + 1) / count;
    begin
      bins := new bin_array(0 to n_bins + count - 1);
      if old /= null then
        bins(0 to n_bins - 1) := old.all;
        deallocate(old);
      end if;
      for i in 0 to count - 1 loop
        bins(n_bins + i) := (lo => lo + i * width, hi => lo + (i + 1) * width - 1, count => 0);
      end loop;
      n_bins := n_bins + count;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to n_bins - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          bins(i).count := bins(i).count + 1;
        end if;
      end loop;
    end procedure;

    procedure sample_cross(a, b : integer) is
    begin
      cross(a mod 8, b mod 8) := cross(a mod 8, b mod 8) + 1;
    end procedure;

    impure function covered return natural is
      variable c : natural := 0;
    begin
      for i in 0 to n_bins - 1 loop
        if bins(i).count > 0 then c := c + 1; end if;
      end loop;
      return c;
    end function;

    impure function hits(index : natural) return natural is
    begin
      return bins(index).count;
    end function;

    impure function total_bins return natural is begin return n_bins; end function;

    impure function cross_covered return natural is
      variable c : natural := 0;
    begin
      for i in cross'range(1) loop
        for j in cross'range(2) loop
          if cross(i, j) > 0 then c := c + 1; end if;
        end loop;
      end loop;
      return c;
    end function;
  end protected body;

  shared variable cov_len, cov_addr : coverage_t;

  procedure rand_int(variable s1, s2 : inout positive; lo, hi : integer; variable v : out integer) is
    variable r : real;
  begin
    uniform(s1, s2, r);
    v := lo + integer(floor(r * real(hi - lo + 1)));
  end procedure;
begin
  process
    variable s1 : positive := 17;
    variable s2 : positive := 4242;
    variable len, addr, kind : integer;
    variable word : std_logic_vector(31 downto 0);
    variable parity : std_ulogic := '0';
    variable sum : natural := 0;
  begin
    cov_len.add_bins(1, 16, 16);
    cov_len.add_bins(17, 256, 8);
    cov_addr.add_bins(0, 65535, 32);
    for i in 1 to N loop
      rand_int(s1, s2, 1, 256, len);
      rand_int(s1, s2, 0, 65535, addr);
      rand_int(s1, s2, 0, 7, kind);
      word := std_logic_vector(to_unsigned(addr, 16)) & std_logic_vector(to_unsigned(len, 16));
      parity := parity xor xor word;
      cov_len.sample(len);
      cov_addr.sample(addr);
      cov_len.sample_cross(kind, len);
      sum := (sum + len + kind) mod 1000003;
    end loop;
    report "coverage len " & integer'image(cov_len.covered) & "/" & integer'image(cov_len.total_bins)
      & " addr " & integer'image(cov_addr.covered) & "/" & integer'image(cov_addr.total_bins)
      & " cross " & integer'image(cov_len.cross_covered) & " bin0=" & integer'image(cov_len.hits(0))
      & " addr7=" & integer'image(cov_addr.hits(7)) & " sum=" & integer'image(sum)
      & " parity=" & std_ulogic'image(parity);
    wait;
  end process;
end architecture;
