use std.textio.all;

package nested_pkg is
  type stats_t is record
    count : natural;
    sum   : integer;
    min_v : integer;
    max_v : integer;
  end record;

  type counter_t is protected
    procedure add(v : integer);
    impure function get return stats_t;
    procedure reset;
  end protected;

  type stat_bank_t is protected
    procedure add(idx : natural; v : integer);
    impure function get(idx : natural) return stats_t;
    impure function names return string;
    procedure rename(idx : natural; s : string);
    impure function total return stats_t;
    impure function history return integer_vector;
  end protected;
end package;

package body nested_pkg is
  type counter_t is protected body
    variable st : stats_t := (0, 0, integer'high, integer'low);
    procedure add(v : integer) is
    begin
      st.count := st.count + 1;
      st.sum := st.sum + v;
      if v < st.min_v then st.min_v := v; end if;
      if v > st.max_v then st.max_v := v; end if;
    end procedure;
    impure function get return stats_t is
    begin
      return st;
    end function;
    procedure reset is
    begin
      st := (0, 0, integer'high, integer'low);
    end procedure;
  end protected body;

  type stat_bank_t is protected body
    variable c0, c1, c2 : counter_t;
    variable all_c : counter_t;
    type name_arr is array (0 to 2) of line;
    variable nm : name_arr := (new string'("alpha"), new string'("beta"), new string'("gamma"));
    variable hist : integer_vector(0 to 7) := (others => 0);
    variable hn : natural := 0;

    procedure add(idx : natural; v : integer) is
    begin
      case idx is
        when 0 => c0.add(v);
        when 1 => c1.add(v);
        when others => c2.add(v);
      end case;
      all_c.add(v);
      hist(hn mod hist'length) := v;
      hn := hn + 1;
    end procedure;

    impure function get(idx : natural) return stats_t is
    begin
      case idx is
        when 0 => return c0.get;
        when 1 => return c1.get;
        when others => return c2.get;
      end case;
    end function;

    impure function names return string is
    begin
      return nm(0).all & "/" & nm(1).all & "/" & nm(2).all;
    end function;

    procedure rename(idx : natural; s : string) is
    begin
      deallocate(nm(idx));
      nm(idx) := new string'(s);
      if idx = 1 then
        c1.reset;
      end if;
    end procedure;

    impure function total return stats_t is
    begin
      return all_c.get;
    end function;

    impure function history return integer_vector is
    begin
      if hn < hist'length then
        return hist(0 to hn - 1);
      end if;
      return hist;
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.nested_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable bank : stat_bank_t;

  function img(s : stats_t) return string is
  begin
    return "n=" & integer'image(s.count) & " sum=" & integer'image(s.sum) & " min=" & integer'image(s.min_v) & " max=" & integer'image(s.max_v);
  end function;

  function img(v : integer_vector) return string is
    variable l : line;
  begin
    write(l, '(');
    for i in v'range loop
      write(l, v(i));
      if i /= v'right then write(l, ' '); end if;
    end loop;
    write(l, ')');
    return l.all;
  end function;
begin
  prod : for k in 0 to 2 generate
    process
    begin
      for j in 1 to 3 + k loop
        wait for (k + 1) * 3 ns + k * 1 ps;
        bank.add(k, j * (k + 1) - 4);
      end loop;
      wait;
    end process;
  end generate;

  process
  begin
    wait for 4 ns;
    report "early history " & img(bank.history);
    wait for 50 ns;
    for i in 0 to 2 loop
      report integer'image(i) & ": " & img(bank.get(i));
    end loop;
    report "total: " & img(bank.total);
    report "history " & img(bank.history);
    bank.rename(1, "BETA_RENAMED");
    report bank.names & " " & img(bank.get(1)) & " sum(0)+sum(2) " & integer'image(bank.get(0).sum + bank.get(2).sum);
    wait;
  end process;
end architecture;
