-- Hierarchical logging: a shared logger whose per-scope verbosity is set by path prefix; components
-- log under their own 'path_name and 'instance_name, with generics choosing what they say.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package hlog_pkg is
  type verbosity_t is (quiet, normal, verbose, debug);

  type hlog_t is protected
    procedure set_verbosity(scope : string; v : verbosity_t);
    impure function verbosity_of(scope : string) return verbosity_t;
    procedure log(scope : string; v : verbosity_t; msg : string);
    impure function printed return natural;
    impure function suppressed return natural;
  end protected;

  shared variable hlog : hlog_t;

  function leaf(path : string) return string;
end package;

package body hlog_pkg is
  type rule_t;
  type rule_ptr is access rule_t;
  type rule_t is record
    prefix : line;
    v : verbosity_t;
    next_rule : rule_ptr;
  end record;

  function leaf(path : string) return string is
    variable last : natural := 0;
  begin
    for i in path'range loop
      if path(i) = ':' and i /= path'right then
        last := i;
      end if;
    end loop;
    if last = 0 then
      return path;
    end if;
    return path(last + 1 to path'right);
  end function;

  type hlog_t is protected body
    variable rules : rule_ptr := null;
    variable shown, hidden : natural := 0;

    procedure set_verbosity(scope : string; v : verbosity_t) is
    begin
      rules := new rule_t'(new string'(scope), v, rules);
    end procedure;

    -- the longest matching prefix wins; normal when none matches
    impure function verbosity_of(scope : string) return verbosity_t is
      variable r : rule_ptr := rules;
      variable best_len : integer := -1;
      variable best : verbosity_t := normal;
    begin
      while r /= null loop
        if r.prefix'length <= scope'length and r.prefix'length > best_len then
          if scope(scope'left to scope'left + r.prefix'length - 1) = r.prefix.all then
            best := r.v;
            best_len := r.prefix'length;
          end if;
        end if;
        r := r.next_rule;
      end loop;
      return best;
    end function;

    procedure log(scope : string; v : verbosity_t; msg : string) is
      variable l : line;
    begin
      if v > verbosity_of(scope) then
        hidden := hidden + 1;
        return;
      end if;
      shown := shown + 1;
      write(l, time'image(now), right, 12);
      write(l, string'(" "));
      write(l, verbosity_t'image(v), left, 8);
      write(l, scope & " " & msg);
      writeline(output, l);
    end procedure;

    impure function printed return natural is
    begin
      return shown;
    end function;

    impure function suppressed return natural is
    begin
      return hidden;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.hlog_pkg.all;

entity stage is
  generic (ID : natural; CHATTY : boolean := false);
  port (d : in std_logic; q : out std_logic);
end entity;

architecture rtl of stage is
  constant ME : string := stage'path_name;
begin
  q <= d after 1 ns;
  process
  begin
    wait on d;
    hlog.log(ME, normal, "id " & integer'image(ID) & " d=" & std_logic'image(d));
    if CHATTY then
      hlog.log(ME, debug, "leaf " & leaf(ME) & " inst " & leaf(stage'instance_name));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.hlog_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal s : std_logic_vector(0 to 3) := "0000";
begin
  chain : for i in 0 to 2 generate
    st : entity work.stage
      generic map (ID => i, CHATTY => i /= 1)
      port map (d => s(i), q => s(i + 1));
  end generate;

  bench : process
    constant SELF : string := bench'path_name;
  begin
    hlog.set_verbosity(":tb:", quiet);
    hlog.set_verbosity(":tb:chain(0):", debug);
    hlog.set_verbosity(":tb:chain(2):st:", verbose);
    hlog.set_verbosity(SELF, normal);
    wait for 0 ns;
    hlog.log(SELF, normal, "verbosity of chain(1): " & verbosity_t'image(hlog.verbosity_of(":tb:chain(1):st:")));
    s(0) <= '1';
    wait for 5 ns;
    s(0) <= '0';
    wait for 5 ns;
    hlog.log(SELF, normal, "printed " & integer'image(hlog.printed) & " suppressed " & integer'image(hlog.suppressed));
    hlog.log(SELF, verbose, "hidden");
    wait;
  end process;
end architecture;
