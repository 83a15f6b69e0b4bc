library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package stats_pkg is
  type stats_t is protected
    procedure add(x : integer);
    impure function count return natural;
    impure function mean return real;
    impure function to_string return string;
  end protected;
end package;

package body stats_pkg is
  type stats_t is protected body
    variable n : natural := 0;
    variable sum : integer := 0;
    variable lo : integer := integer'high;
    variable hi : integer := integer'low;

    procedure add(x : integer) is
    begin
      n := n + 1;
      sum := sum + x;
      lo := minimum(lo, x);
      hi := maximum(hi, x);
    end procedure;

    impure function count return natural is
    begin
      return n;
    end function;

    impure function mean return real is
    begin
      if n = 0 then
        return 0.0;
      end if;
      return real(sum) / real(n);
    end function;

    impure function to_string return string is
    begin
      if n = 0 then
        return "n=0";
      end if;
      return "n=" & integer'image(n) & " min=" & integer'image(lo) & " max=" & integer'image(hi) & " mean="
        & std.standard.to_string(mean, 2);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.stats_pkg.all;

package channel_pkg is
  -- a named channel that keeps its own statistics and a log of lines
  type channel_t is protected
    procedure set_name(s : string);
    impure function name return string;
    procedure write(x : integer);
    procedure read(x : out integer; ok : out boolean);
    impure function to_string return string;
    procedure deallocate;
  end protected;

  type registry_t is protected
    impure function create(name : string) return natural;
    impure function name_of(id : natural) return string;
    impure function find(name : string) return integer;
    impure function size return natural;
  end protected;
end package;

package body channel_pkg is
  type channel_t is protected body
    type int_array_t is array (natural range <>) of integer;
    type int_array_ptr is access int_array_t;
    variable nm : line := null;
    variable data : int_array_ptr := new int_array_t(0 to 1);
    variable wr, rd : natural := 0;
    variable st : stats_t;
    variable lg : line;

    procedure set_name(s : string) is
    begin
      std.textio.deallocate(nm);
      nm := new string'(s);
    end procedure;

    impure function name return string is
    begin
      if nm = null then
        return "(anonymous)";
      end if;
      return nm.all;
    end function;

    procedure write(x : integer) is
      variable old : int_array_ptr;
    begin
      if wr = data'length then
        old := data;
        data := new int_array_t(0 to 2 * data'length - 1);
        data(old'range) := old.all;
        deallocate(old);
      end if;
      data(wr) := x;
      wr := wr + 1;
      st.add(x);
      std.textio.write(lg, ' ');
      std.textio.write(lg, x);
    end procedure;

    procedure read(x : out integer; ok : out boolean) is
    begin
      ok := rd < wr;
      if rd < wr then
        x := data(rd);
        rd := rd + 1;
      else
        x := 0;
      end if;
    end procedure;

    impure function to_string return string is
    begin
      if lg = null then
        return name & ": " & st.to_string & " log []";
      end if;
      return name & ": " & st.to_string & " log [" & lg.all & " ] pending " & integer'image(wr - rd);
    end function;

    procedure deallocate is
    begin
      std.textio.deallocate(nm);
      deallocate(data);
      std.textio.deallocate(lg);
    end procedure;
  end protected body;

  type registry_t is protected body
    variable names : line := new string'("");
    variable used : natural := 0;

    impure function create(name : string) return natural is
      variable l : line;
    begin
      write(l, names.all & name & ";");
      deallocate(names);
      names := l;
      used := used + 1;
      return used - 1;
    end function;

    impure function name_of(id : natural) return string is
      variable k : natural := 0;
      variable start : positive := 1;
    begin
      for i in names'range loop
        if names(i) = ';' then
          if k = id then
            return names(start to i - 1);
          end if;
          k := k + 1;
          start := i + 1;
        end if;
      end loop;
      return "";
    end function;

    impure function find(name : string) return integer is
    begin
      for i in 0 to used - 1 loop
        if name_of(i) = name then
          return i;
        end if;
      end loop;
      return -1;
    end function;

    impure function size return natural is
    begin
      return used;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.channel_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable reg : registry_t;
  shared variable alpha, beta, gamma : channel_t;

  impure function make(name : string) return natural is
  begin
    return reg.create(name);
  end function;

  signal tick : natural := 0;
begin
  producer : process
    variable a : natural := make("alpha");
    variable b : natural := make("beta");
  begin
    alpha.set_name(reg.name_of(a));
    beta.set_name(reg.name_of(b));
    for i in 1 to 9 loop
      alpha.write(i * i - 10);
      if i mod 3 = 0 then
        beta.write(-i);
      end if;
      tick <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  consumer : process
    variable l : line;
    variable x : integer;
    variable ok : boolean;
    variable g : natural;
  begin
    wait until tick = 4;
    loop
      alpha.read(x, ok);
      exit when not ok;
      write(l, "got " & integer'image(x) & " from " & alpha.name);
      writeline(output, l);
    end loop;
    g := make("gamma");
    wait until tick = 9;
    wait for 1 ns;
    write(l, alpha.to_string);
    writeline(output, l);
    write(l, beta.to_string);
    writeline(output, l);
    write(l, gamma.to_string);
    writeline(output, l);
    write(l, "find delta " & integer'image(reg.find("delta")) & ", gamma " & integer'image(g) & ", beta "
      & integer'image(reg.find("beta")) & ", size " & integer'image(reg.size));
    writeline(output, l);
    alpha.deallocate;
    write(l, "after free: " & alpha.name);
    writeline(output, l);
    wait;
  end process;
end architecture;
