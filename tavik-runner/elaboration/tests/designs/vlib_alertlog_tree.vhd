use std.textio.all;

package alertlog_pkg is
  function to_upper(s : string) return string;
  type level_t is (debug, info, warning, error, failure);
  type enable_t is array (level_t) of boolean;
  type count_t is array (level_t range warning to failure) of natural;
  subtype alert_id_t is natural;
  constant ROOT_ID : alert_id_t := 0;

  type alertlog_t is protected
    impure function new_id(name : string; parent : alert_id_t := ROOT_ID) return alert_id_t;
    procedure set_enable(id : alert_id_t; lvl : level_t; en : boolean; recurse : boolean := true);
    procedure set_stop_count(lvl : level_t; n : natural);
    procedure log(id : alert_id_t; lvl : level_t; msg : string);
    impure function full_name(id : alert_id_t) return string;
    impure function count(id : alert_id_t; lvl : level_t) return natural;
    impure function total(lvl : level_t) return natural;
    impure function stopped return boolean;
    procedure summary;
  end protected;

  shared variable alog : alertlog_t;
end package;

package body alertlog_pkg is
  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;
  type node_t is record
    name    : line;
    parent  : integer;
    enabled : enable_t;
    counts  : count_t;
  end record;
  type node_vec is array (natural range <>) of node_t;
  type node_vec_ptr is access node_vec;

  type alertlog_t is protected body
    variable nodes : node_vec_ptr := new node_vec'(0 => (new string'("ROOT"), -1, (debug => false, others => true), (others => 0)));
    variable used  : positive := 1;
    variable stops : count_t := (warning => 0, error => 0, failure => 1);
    variable halted : boolean := false;

    impure function new_id(name : string; parent : alert_id_t := ROOT_ID) return alert_id_t is
      variable bigger : node_vec_ptr;
    begin
      for i in 0 to used - 1 loop
        if nodes(i).name.all = name and nodes(i).parent = parent then
          return i;
        end if;
      end loop;
      if used > nodes'high then
        bigger := new node_vec(0 to 2 * nodes'length - 1);
        bigger(0 to used - 1) := nodes.all;
        deallocate(nodes);
        nodes := bigger;
      end if;
      nodes(used) := (new string'(name), parent, nodes(parent).enabled, (others => 0));
      used := used + 1;
      return used - 1;
    end function;

    procedure set_enable(id : alert_id_t; lvl : level_t; en : boolean; recurse : boolean := true) is
    begin
      nodes(id).enabled(lvl) := en;
      if recurse then
        for i in id + 1 to used - 1 loop
          if nodes(i).parent = id then
            set_enable(i, lvl, en, true);
          end if;
        end loop;
      end if;
    end procedure;

    procedure set_stop_count(lvl : level_t; n : natural) is
    begin
      stops(lvl) := n;
    end procedure;

    impure function full_name(id : alert_id_t) return string is
    begin
      if nodes(id).parent < 0 then
        return nodes(id).name.all;
      elsif nodes(id).parent = ROOT_ID then
        return nodes(id).name.all;
      else
        return full_name(nodes(id).parent) & "." & nodes(id).name.all;
      end if;
    end function;

    impure function total(lvl : level_t) return natural is
      variable n : natural := 0;
    begin
      for i in 0 to used - 1 loop
        n := n + nodes(i).counts(lvl);
      end loop;
      return n;
    end function;

    impure function count(id : alert_id_t; lvl : level_t) return natural is
    begin
      return nodes(id).counts(lvl);
    end function;

    impure function stopped return boolean is
    begin
      return halted;
    end function;

    procedure log(id : alert_id_t; lvl : level_t; msg : string) is
      variable l : line;
      variable id_v : integer := id;
    begin
      if lvl >= warning then
        -- counts go to the node and to every ancestor
        nodes(id).counts(lvl) := nodes(id).counts(lvl) + 1;
        if stops(lvl) > 0 and total(lvl) >= stops(lvl) then
          halted := true;
        end if;
      end if;
      if not nodes(id).enabled(lvl) then
        return;
      end if;
      write(l, justify(to_string(now, ns), right, 10));
      write(l, ' ');
      write(l, justify(to_upper(level_t'image(lvl)), left, 8) & "|");
      write(l, justify(full_name(id), left, 14));
      write(l, string'("| ") & msg);
      if halted then
        write(l, string'(" (stop count reached)"));
      end if;
      writeline(output, l);
    end procedure;

    procedure summary is
      variable l : line;
    begin
      for i in 0 to used - 1 loop
        write(l, justify(integer'image(i), right, 3) & " ");
        write(l, justify(full_name(i), left, 16));
        for lvl in count_t'range loop
          write(l, ' ');
          write(l, nodes(i).counts(lvl), right, 3);
        end loop;
        write(l, string'(" en="));
        for lvl in level_t loop
          if nodes(i).enabled(lvl) then write(l, character'('1')); else write(l, character'('0')); end if;
        end loop;
        writeline(output, l);
      end loop;
    end procedure;
  end protected body;
end package body;

use std.textio.all;
use work.alertlog_pkg.all;

entity child is
  generic (name : string; errors : natural; phase : time := 0 ns);
end entity;

architecture a of child is
begin
  process
    variable my_id, sub_id : alert_id_t;
  begin
    my_id := alog.new_id(name);
    sub_id := alog.new_id("bfm", my_id);
    wait for 3 ns + phase;
    alog.log(my_id, info, "started in " & child'path_name);
    for i in 1 to errors loop
      wait for 7 ns;
      alog.log(sub_id, error, "mismatch #" & integer'image(i) & " at " & time'image(now));
      exit when alog.stopped;
    end loop;
    alog.log(sub_id, debug, "hidden debug");
    wait;
  end process;
end architecture;

use std.textio.all;
use work.alertlog_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function to_upper_s(s : string) return string is
  begin
    return to_upper(s);
  end function;
begin
  u_a : entity work.child generic map ("uart", 2);
  u_b : entity work.child generic map ("spi_master", 5, 500 ps);

  process
    variable tb_id : alert_id_t;
  begin
    tb_id := alog.new_id("tb");
    alog.set_stop_count(error, 5);
    wait for 1 ns;
    alog.set_enable(ROOT_ID, debug, true);
    alog.log(tb_id, debug, "debug on everywhere");
    alog.set_enable(ROOT_ID, info, false, recurse => false);
    alog.set_enable(alog.new_id("spi_master"), info, false);
    alog.log(tb_id, warning, "a warning");
    wait until alog.stopped for 100 ns;
    alog.log(tb_id, info, "stopped=" & boolean'image(alog.stopped) & " errors=" & integer'image(alog.total(error)));
    alog.summary;
    report to_upper_s("done") & " " & alog.full_name(2) & " uart errors " & integer'image(alog.count(alog.new_id("bfm", alog.new_id("uart")), error));
    wait;
  end process;
end architecture;
