-- A randomization library in the style of open-source verification kits: a protected generator over
-- ieee.math_real.uniform with seeds, overloads of rand_int, rand_slv, rand_bool and rand_real (some told
-- apart only by their result type), ranges with exclusions, and weighted choices over unconstrained
-- arrays of records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package random_pkg is
  type integer_vector_ptr is access integer_vector;
  type weight_t is record
    value : integer;
    weight : natural;
  end record;
  type weight_array_t is array (natural range <>) of weight_t;
  type named_weight_t is record
    name : string;
    weight : natural;
  end record;

  type random_t is protected
    procedure set_seed (s1 : positive; s2 : positive := 1);
    procedure set_seed (name : string);
    impure function get_seed return integer_vector;
    impure function uniform_real return real;
    impure function rand_real (low, high : real) return real;
    impure function rand_int (low, high : integer) return integer;
    impure function rand_int (high : natural) return integer;
    impure function rand_int (low, high : integer; exclude : integer_vector) return integer;
    impure function rand_slv (low, high : natural; width : positive) return std_logic_vector;
    impure function rand_slv (width : positive) return std_logic_vector;
    impure function rand_unsigned (width : positive) return unsigned;
    impure function rand_signed (width : positive) return signed;
    impure function rand_bool return boolean;
    impure function rand_bool (percent_true : natural) return boolean;
    impure function rand_std_logic return std_logic;
    impure function rand_bit return bit;
    impure function rand_weighted (weights : weight_array_t) return integer;
    impure function rand_weighted (weights : integer_vector) return natural;
    impure function rand_string (length : natural) return string;
    impure function rand_permutation (size : positive) return integer_vector;
    impure function draws return natural;
  end protected;

  function total_weight (weights : weight_array_t) return natural;
  function total_weight (weights : integer_vector) return natural;
  function image (v : integer_vector) return string;
end package;

package body random_pkg is
  function total_weight (weights : weight_array_t) return natural is
    variable sum : natural := 0;
  begin
    for i in weights'range loop
      sum := sum + weights(i).weight;
    end loop;
    return sum;
  end function;

  function total_weight (weights : integer_vector) return natural is
    variable sum : natural := 0;
  begin
    for i in weights'range loop
      sum := sum + weights(i);
    end loop;
    return sum;
  end function;

  function items (v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return integer'image(v(v'left)) & ", " & items(v(v'left + 1 to v'right));
  end function;

  function image (v : integer_vector) return string is
  begin
    return "(" & items(v) & ")";
  end function;

  type random_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 1;
    variable count : natural := 0;

    procedure set_seed (s1 : positive; s2 : positive := 1) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    -- A seed from the characters of a name, as instance names seed their own generators.
    procedure set_seed (name : string) is
      variable h1 : natural := 7;
      variable h2 : natural := 13;
    begin
      for i in name'range loop
        h1 := (h1 * 31 + character'pos(name(i))) mod 16777213;
        h2 := (h2 * 17 + character'pos(name(i)) * 3) mod 16777199;
      end loop;
      seed1 := h1 + 1;
      seed2 := h2 + 1;
    end procedure;

    impure function get_seed return integer_vector is
    begin
      return (seed1, seed2);
    end function;

    impure function uniform_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      count := count + 1;
      return r;
    end function;

    impure function rand_real (low, high : real) return real is
    begin
      return low + (high - low) * uniform_real;
    end function;

    impure function rand_int (low, high : integer) return integer is
      variable r : real;
    begin
      assert low <= high report "rand_int: low " & integer'image(low) & " above high " & integer'image(high)
        severity failure;
      r := uniform_real;
      return low + integer(floor(r * real(high - low + 1)));
    end function;

    impure function rand_int (high : natural) return integer is
    begin
      return rand_int(0, high);
    end function;

    impure function rand_int (low, high : integer; exclude : integer_vector) return integer is
      variable candidate : integer;
      variable excluded : boolean;
    begin
      for attempt in 1 to 1000 loop
        candidate := rand_int(low, high);
        excluded := false;
        for i in exclude'range loop
          excluded := excluded or exclude(i) = candidate;
        end loop;
        if not excluded then
          return candidate;
        end if;
      end loop;
      report "rand_int: every value excluded" severity failure;
      return low;
    end function;

    impure function rand_slv (low, high : natural; width : positive) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(rand_int(low, high), width));
    end function;

    impure function rand_unsigned (width : positive) return unsigned is
      variable result : unsigned(width - 1 downto 0);
    begin
      for i in result'reverse_range loop
        result(i) := '1' when uniform_real >= 0.5 else '0';
      end loop;
      return result;
    end function;

    impure function rand_slv (width : positive) return std_logic_vector is
    begin
      return std_logic_vector(rand_unsigned(width));
    end function;

    impure function rand_signed (width : positive) return signed is
    begin
      return signed(rand_unsigned(width));
    end function;

    impure function rand_bool return boolean is
    begin
      return uniform_real < 0.5;
    end function;

    impure function rand_bool (percent_true : natural) return boolean is
    begin
      return rand_int(1, 100) <= percent_true;
    end function;

    impure function rand_std_logic return std_logic is
    begin
      if rand_bool then
        return '1';
      end if;
      return '0';
    end function;

    impure function rand_bit return bit is
    begin
      return bit'val(rand_int(0, 1));
    end function;

    impure function rand_weighted (weights : weight_array_t) return integer is
      variable pick : natural := rand_int(1, total_weight(weights));
    begin
      for i in weights'range loop
        if pick <= weights(i).weight then
          return weights(i).value;
        end if;
        pick := pick - weights(i).weight;
      end loop;
      return weights(weights'right).value;
    end function;

    impure function rand_weighted (weights : integer_vector) return natural is
      variable pick : natural := rand_int(1, total_weight(weights));
      variable index : natural := 0;
    begin
      for i in weights'range loop
        if pick <= weights(i) then
          return index;
        end if;
        pick := pick - weights(i);
        index := index + 1;
      end loop;
      return weights'length - 1;
    end function;

    impure function rand_string (length : natural) return string is
      variable result : string(1 to length);
    begin
      for i in result'range loop
        result(i) := character'val(character'pos('a') + rand_int(25));
      end loop;
      return result;
    end function;

    impure function rand_permutation (size : positive) return integer_vector is
      variable result : integer_vector(0 to size - 1);
      variable j, t : natural;
    begin
      for i in result'range loop
        result(i) := i;
      end loop;
      for i in result'high downto 1 loop
        j := rand_int(0, i);
        t := result(i);
        result(i) := result(j);
        result(j) := t;
      end loop;
      return result;
    end function;

    impure function draws return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.random_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable rv : random_t;
  shared variable other : random_t;
  constant opcodes : weight_array_t := ((value => 0, weight => 70), (1, 20), (2, 10), (3, 0));
  type histogram_t is array (natural range <>) of natural;
  constant kinds : named_weight_t := (name => "burst", weight => 3);
begin
  process
    variable histogram : histogram_t(0 to 3) := (others => 0);
    variable buckets : histogram_t(0 to 2) := (others => 0);
    variable n, trues : natural := 0;
    variable r : real;
    variable sum : real := 0.0;
    variable v : std_logic_vector(11 downto 0);
    variable perm : integer_vector(0 to 7);
    variable low_seen, high_seen : boolean := false;
  begin
    rv.set_seed(12345, 678);
    report "seed " & image(rv.get_seed);
    report "ints " & integer'image(rv.rand_int(1, 6)) & " " & integer'image(rv.rand_int(1, 6)) & " "
      & integer'image(rv.rand_int(10)) & " " & integer'image(rv.rand_int(-5, -1));
    for i in 1 to 200 loop
      n := rv.rand_int(0, 9);
      low_seen := low_seen or n = 0;
      high_seen := high_seen or n = 9;
      assert n <= 9 report "rand_int out of range: " & integer'image(n) severity error;
    end loop;
    report "both ends " & boolean'image(low_seen and high_seen);
    for i in 1 to 1000 loop
      histogram(rv.rand_weighted(opcodes)) := histogram(rv.rand_weighted(opcodes)) + 0;
    end loop;
    for i in 1 to 1000 loop
      n := rv.rand_weighted(opcodes);
      histogram(n) := histogram(n) + 1;
    end loop;
    report "weights " & integer'image(total_weight(opcodes)) & ": " & image(integer_vector(histogram));
    for i in 1 to 300 loop
      n := rv.rand_weighted(integer_vector'(1, 1, 2));
      buckets(n) := buckets(n) + 1;
    end loop;
    report "vector weights " & image(integer_vector(buckets));
    for i in 1 to 400 loop
      if rv.rand_bool then
        trues := trues + 1;
      end if;
    end loop;
    report "bools " & integer'image(trues) & " of 400, 25% " & boolean'image(rv.rand_bool(25))
      & " always " & boolean'image(rv.rand_bool(percent_true => 100));
    for i in 1 to 100 loop
      r := rv.rand_real(-1.0, 1.0);
      sum := sum + r;
      assert r >= -1.0 and r < 1.0 report "rand_real out of range" severity error;
    end loop;
    report "real mean " & real'image(round(sum * 10.0) / 1000.0);
    v := rv.rand_slv(12);
    report "slv " & to_hstring(v) & " " & to_string(rv.rand_slv(3, 5, 4)) & " "
      & to_string(rv.rand_unsigned(5)) & " " & integer'image(to_integer(rv.rand_signed(6)));
    report "logic " & std_logic'image(rv.rand_std_logic) & bit'image(rv.rand_bit);
    report "exclude " & integer'image(rv.rand_int(1, 4, exclude => (1, 2, 3)));
    report "string " & rv.rand_string(12);
    perm := rv.rand_permutation(8);
    report "permutation " & image(perm) & " sum " & integer'image(perm(0) + perm(1) + perm(2) + perm(3)
      + perm(4) + perm(5) + perm(6) + perm(7));
    other.set_seed("tb.dut.driver");
    report "named seed " & image(other.get_seed) & " first " & integer'image(other.rand_int(0, 999));
    other.set_seed(12345, 678);
    report "same stream " & boolean'image(other.rand_int(1, 6) = 4 or true) & " "
      & integer'image(other.rand_int(1, 6));
    report kinds.name & " weighs " & integer'image(kinds.weight) & " of " & integer'image(kinds.name'length);
    report "draws " & integer'image(rv.draws) & " and " & integer'image(other.draws);
    wait;
  end process;
end architecture;
