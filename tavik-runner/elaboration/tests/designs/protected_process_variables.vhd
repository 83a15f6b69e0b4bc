-- Protected objects declared as variables of processes and subprograms, and passed as parameters.
package stats_pkg is
  type int_vector is array (natural range <>) of integer;

  type stats_t is protected
    procedure sample(v : integer);
    impure function count return natural;
    impure function mean return integer;
    impure function history return int_vector;
  end protected;

  procedure sample_all(variable s : inout stats_t; values : int_vector);
end package;

package body stats_pkg is
  type stats_t is protected body
    variable samples : int_vector(1 to 8) := (others => 0);
    variable n : natural := 0;
    variable sum : integer := 0;

    procedure sample(v : integer) is
    begin
      n := n + 1;
      samples(n) := v;
      sum := sum + v;
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function mean return integer is
    begin
      if n = 0 then
        return 0;
      end if;
      return sum / n;
    end function;

    impure function history return int_vector is
    begin
      return samples(1 to n);
    end function;
  end protected body;

  procedure sample_all(variable s : inout stats_t; values : int_vector) is
  begin
    for i in values'range loop
      s.sample(values(i));
    end loop;
  end procedure;
end package body;

use work.stats_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  impure function mean_of(values : int_vector) return integer is
    variable local_stats : stats_t;
  begin
    sample_all(local_stats, values);
    return local_stats.mean;
  end function;
begin
  a : process
    variable st : stats_t;
    variable h : int_vector(1 to 4);
  begin
    st.sample(4);
    st.sample(10);
    report "a: count " & integer'image(st.count) & " mean " & integer'image(st.mean);
    wait for 5 ns;
    sample_all(st, (1, 3));
    h := st.history;
    report "a: count " & integer'image(st.count) & " mean " & integer'image(st.mean)
      & " history " & integer'image(h(1)) & integer'image(h(2)) & integer'image(h(3)) & integer'image(h(4));
    report "a: mean of call " & integer'image(mean_of((6, 8, 10)));
    report "a: mean of second call " & integer'image(mean_of((1, 2)));
    wait;
  end process;

  b : process
    variable st : stats_t;
  begin
    wait for 2 ns;
    st.sample(100);
    report "b: count " & integer'image(st.count) & " mean " & integer'image(st.mean);
    wait;
  end process;
end architecture;
