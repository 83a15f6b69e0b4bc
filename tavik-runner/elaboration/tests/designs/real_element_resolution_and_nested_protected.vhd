-- VHDL-2008 element resolution and nested protected objects: a resolved vector subtype written
-- `(resolve) integer_vector` driven from several processes, std_logic_vector declared through
-- `(resolved) std_ulogic_vector`, a protected statistics object that holds other protected objects,
-- and procedures with out parameters of unconstrained array types filled to the actual's bounds.
library ieee;
use ieee.std_logic_1164.all;

package res_pkg is
  function max_of(values : integer_vector) return integer;
  subtype max_int is max_of integer;
  type max_int_vector is array (natural range <>) of max_int;
  subtype resolved_ints is (max_of) integer_vector;
  subtype my_slv is (resolved) std_ulogic_vector;

  type counter_t is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected;

  type stats_t is protected
    procedure sample(x : integer);
    impure function summary return string;
  end protected;

  procedure fill(v : out integer_vector; start : integer);
  procedure fill(v : out std_ulogic_vector; pattern : std_ulogic_vector);
end package;

package body res_pkg is
  function max_of(values : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in values'range loop
      if values(i) > m then
        m := values(i);
      end if;
    end loop;
    return m;
  end function;

  type counter_t is protected body
    variable total : integer := 0;
    procedure add(n : integer) is begin total := total + n; end procedure;
    impure function get return integer is begin return total; end function;
  end protected body;

  type stats_t is protected body
    variable count, sum, squares : counter_t;
    procedure sample(x : integer) is
    begin
      count.add(1);
      sum.add(x);
      squares.add(x * x);
    end procedure;
    impure function summary return string is
    begin
      return "n=" & integer'image(count.get) & " sum=" & integer'image(sum.get) & " sumsq="
        & integer'image(squares.get);
    end function;
  end protected body;

  procedure fill(v : out integer_vector; start : integer) is
  begin
    for i in v'range loop
      v(i) := start + (i - v'low);
    end loop;
  end procedure;

  procedure fill(v : out std_ulogic_vector; pattern : std_ulogic_vector) is
  begin
    for i in 0 to v'length - 1 loop
      v(v'low + i) := pattern(pattern'low + i mod pattern'length);
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.res_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal votes : resolved_ints(0 to 2) := (others => 0);
  signal scalar_votes : max_int_vector(0 to 1);
  signal lines : my_slv(3 downto 0);
  shared variable stats : stats_t;
begin
  voter_a : process
  begin
    votes <= (5, 1, 9);
    scalar_votes <= (3, 4);
    lines <= "1Z0Z";
    wait;
  end process;

  voter_b : process
  begin
    votes <= (2, 7, 9);
    scalar_votes <= (8, -1);
    lines <= "Z1ZL";
    wait;
  end process;

  check : process
    variable iv : integer_vector(10 to 13);
    variable sv : std_ulogic_vector(0 to 6);
  begin
    wait for 1 ns;
    report "votes " & integer'image(votes(0)) & integer'image(votes(1)) & integer'image(votes(2))
      & " scalar " & integer'image(scalar_votes(0)) & integer'image(scalar_votes(1)) & " lines " & to_string(lines);
    for i in 1 to 5 loop
      stats.sample(i * 3 - 4);
    end loop;
    report "stats " & stats.summary;
    fill(iv, 100);
    fill(sv, "10X");
    report "filled " & integer'image(iv(10)) & " " & integer'image(iv(13)) & " " & to_string(sv);
    wait;
  end process;
end architecture;
