library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package cfg_pkg is
  type string_ptr is access string;
  type string_array_t is array (natural range <>) of string_ptr;
  type string_array_ptr is access string_array_t;

  function strip(s : string) return string;
  function lower(s : string) return string;
  function get_value(cfg : string; key : string; dflt : string := "") return string;
  function has_key(cfg : string; key : string) return boolean;
  impure function split(s : string; sep : character) return string_array_ptr;
  procedure free(variable a : inout string_array_ptr);
  function to_int(s : string) return integer;
end package;

package body cfg_pkg is
  function is_space(c : character) return boolean is
  begin
    return c = ' ' or c = HT or c = LF or c = CR;
  end function;

  function strip(s : string) return string is
    variable lo : integer := s'low;
    variable hi : integer := s'high;
  begin
    while lo <= hi and is_space(s(lo)) loop
      lo := lo + 1;
    end loop;
    while hi >= lo and is_space(s(hi)) loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function;

  function lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;

  -- Entries are "key : value" separated by commas; a doubled comma stands for a comma in a value.
  procedure next_entry(cfg : string; pos : inout integer; entry : inout line) is
  begin
    deallocate(entry);
    entry := new string'("");
    while pos <= cfg'high loop
      if cfg(pos) = ',' then
        if pos < cfg'high and cfg(pos + 1) = ',' then
          write(entry, ',');
          pos := pos + 2;
        else
          pos := pos + 1;
          return;
        end if;
      else
        write(entry, cfg(pos));
        pos := pos + 1;
      end if;
    end loop;
  end procedure;

  function find_colon(s : string) return integer is
  begin
    for i in s'range loop
      if s(i) = ':' then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function get_value(cfg : string; key : string; dflt : string := "") return string is
    variable pos : integer := cfg'low;
    variable entry : line;
    variable colon : integer;
  begin
    while pos <= cfg'high loop
      next_entry(cfg, pos, entry);
      colon := find_colon(entry.all);
      if colon > 0 and lower(strip(entry(1 to colon - 1))) = lower(key) then
        return strip(entry(colon + 1 to entry'high));
      end if;
    end loop;
    return dflt;
  end function;

  function has_key(cfg : string; key : string) return boolean is
  begin
    return get_value(cfg, key, "%none%") /= "%none%";
  end function;

  impure function split(s : string; sep : character) return string_array_ptr is
    variable n : natural := 1;
    variable r : string_array_ptr;
    variable start : integer := s'low;
    variable k : natural := 0;
  begin
    for i in s'range loop
      if s(i) = sep then
        n := n + 1;
      end if;
    end loop;
    r := new string_array_t(0 to n - 1);
    for i in s'low to s'high + 1 loop
      if i > s'high or s(i) = sep then
        r(k) := new string'(strip(s(start to i - 1)));
        k := k + 1;
        start := i + 1;
      end if;
    end loop;
    return r;
  end function;

  procedure free(variable a : inout string_array_ptr) is
  begin
    for i in a'range loop
      deallocate(a(i));
    end loop;
    deallocate(a);
  end procedure;

  function to_int(s : string) return integer is
    variable l : line := new string'(s);
    variable v : integer;
    variable ok : boolean;
  begin
    read(l, v, ok);
    deallocate(l);
    if not ok then
      return -1;
    end if;
    return v;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.cfg_pkg.all;

entity tb is
  generic (runner_cfg : string := "enabled_test_cases : all,, output path : x,seed:7";
           verbose : boolean := false);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(3 downto 0) := (others => '0');
  signal running : boolean := true;

  constant ALL_TESTS : string := "count_wraps, reset_value, fails_on_purpose, slow_edge";
begin
  clk <= not clk after 5 ns when running;
  process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;

  main : process
    variable enabled, names : string_array_ptr;
    variable passed, failed, skipped : natural := 0;
    variable l : line;
    variable ok : boolean;
    variable selected : boolean;

    procedure check(cond : boolean; msg : string) is
    begin
      if not cond then
        ok := false;
        write(l, string'("    check failed: ") & msg);
        writeline(output, l);
      end if;
    end procedure;

    impure function is_enabled(name : string) return boolean is
    begin
      for i in enabled'range loop
        if enabled(i).all = "all" or enabled(i).all = name then
          return true;
        end if;
      end loop;
      return false;
    end function;
  begin
    enabled := split(get_value(runner_cfg, "enabled_test_cases", "all"), ',');
    names := split(ALL_TESTS, ',');
    write(l, string'("config: ") & integer'image(enabled'length) & " selector(s), seed "
      & integer'image(to_int(get_value(runner_cfg, "SEED", "0"))) & ", output '"
      & get_value(runner_cfg, "output path") & "', has verbose "
      & boolean'image(has_key(runner_cfg, "verbose")));
    writeline(output, l);
    for i in names'range loop
      selected := is_enabled(names(i).all);
      if not selected then
        skipped := skipped + 1;
        if verbose then
          write(l, string'("skip ") & names(i).all);
          writeline(output, l);
        end if;
        next;
      end if;
      ok := true;
      write(l, string'("run  ") & names(i).all & " at " & time'image(now));
      writeline(output, l);
      if names(i).all = "count_wraps" then
        wait until count = 15 and rising_edge(clk);
        wait until falling_edge(clk);
        check(count = 0, "count is " & to_string(count));
      elsif names(i).all = "reset_value" then
        check(count'last_value /= count or now = 0 ns, "count changed at least once");
        check(to_integer(count) < 16, "range");
      elsif names(i).all = "fails_on_purpose" then
        check(count = "1010", "count " & to_hstring(count) & " /= A");
        check(false, "second check");
      elsif names(i).all = "slow_edge" then
        wait for 3 ns;
        wait until count(2)'event for 100 ns;
        check(count(1 downto 0) = "00", "low bits " & to_string(count(1 downto 0)));
      end if;
      if ok then
        passed := passed + 1;
        write(l, string'("pass ") & names(i).all);
      else
        failed := failed + 1;
        write(l, string'("FAIL ") & names(i).all);
      end if;
      writeline(output, l);
    end loop;
    write(l, string'("passed ") & integer'image(passed) & ", failed " & integer'image(failed) & ", skipped "
      & integer'image(skipped));
    writeline(output, l);
    free(enabled);
    free(names);
    running <= false;
    if failed > 0 then
      std.env.stop(1);
    end if;
    std.env.finish;
    wait;
  end process;
end architecture;
