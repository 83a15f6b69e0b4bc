-- An alert log of hierarchical ids in a protected type whose table of records with access-typed names
-- grows by reallocation, lines written to OUTPUT, TEXTIO reads of hexadecimal, octal, binary and time
-- values with their good flags, SREAD, and the vector operations of VHDL-2008.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package id_pkg is
  type id_t is range 0 to 63;
  type level_t is (PASSED, WARN, ERROR_L, FATAL);
  type alert_counts_t is array (level_t) of natural;

  type alert_log_t is protected
    impure function new_id(name : string; parent : id_t := 0) return id_t;
    impure function name_of(id : id_t) return string;
    impure function full_name(id : id_t) return string;
    procedure alert(id : id_t; msg : string; level : level_t := ERROR_L);
    procedure affirm(id : id_t; cond : boolean; msg : string);
    impure function counts(id : id_t) return alert_counts_t;
    impure function total_errors return natural;
    impure function last_message return string;
    procedure print_summary;
  end protected;
end package;

package body id_pkg is
  type alert_log_t is protected body
    type str_ptr is access string;
    type entry_t is record
      name : str_ptr;
      parent : id_t;
      counts : alert_counts_t;
    end record;
    type entry_array is array (id_t range <>) of entry_t;
    type entry_array_ptr is access entry_array;

    variable entries : entry_array_ptr := new entry_array'(0 => (new string'("top"), 0, (others => 0)));
    variable used : id_t := 0;
    variable last : str_ptr := new string'("");

    procedure grow is
      variable bigger : entry_array_ptr;
    begin
      bigger := new entry_array(0 to entries'high * 2 + 1);
      bigger(entries'range) := entries.all;
      deallocate(entries);
      entries := bigger;
    end procedure;

    impure function new_id(name : string; parent : id_t := 0) return id_t is
    begin
      if used = entries'high then
        grow;
      end if;
      used := used + 1;
      entries(used) := (new string'(name), parent, (others => 0));
      return used;
    end function;

    impure function name_of(id : id_t) return string is
    begin
      return entries(id).name.all;
    end function;

    impure function full_name(id : id_t) return string is
    begin
      if id = 0 then
        return entries(0).name.all;
      end if;
      return full_name(entries(id).parent) & "." & entries(id).name.all;
    end function;

    procedure alert(id : id_t; msg : string; level : level_t := ERROR_L) is
      variable l : line;
    begin
      entries(id).counts(level) := entries(id).counts(level) + 1;
      if level /= PASSED then
        write(l, to_string(now, ns), right, 10);
        write(l, string'("  "));
        write(l, level_t'image(level), left, 8);
        write(l, full_name(id) & ": " & msg);
        deallocate(last);
        last := new string'(l.all);
        writeline(output, l);
      end if;
    end procedure;

    procedure affirm(id : id_t; cond : boolean; msg : string) is
    begin
      if cond then
        alert(id, msg, PASSED);
      else
        alert(id, msg, ERROR_L);
      end if;
    end procedure;

    impure function counts(id : id_t) return alert_counts_t is
    begin
      return entries(id).counts;
    end function;

    impure function total_errors return natural is
      variable n : natural := 0;
    begin
      for i in 0 to used loop
        n := n + entries(i).counts(ERROR_L) + entries(i).counts(FATAL);
      end loop;
      return n;
    end function;

    impure function last_message return string is
    begin
      return last.all;
    end function;

    procedure print_summary is
      variable l : line;
      variable c : alert_counts_t;
    begin
      for i in 0 to used loop
        c := entries(i).counts;
        write(l, full_name(i), left, 20);
        for k in level_t loop
          write(l, ' ');
          write(l, c(k), right, 3);
        end loop;
        writeline(output, l);
      end loop;
      write(l, string'("capacity "));
      write(l, integer(entries'length));
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.id_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable log : alert_log_t;
  signal clk : std_logic := '0';
  signal count : unsigned(7 downto 0) := (others => '0');
  signal flags : boolean_vector(0 to 3) := (others => false);
begin
  clk <= not clk after 5 ns when now < 300 ns;

  process (clk)
  begin
    if rising_edge(clk) then
      count <= count + 3;
      flags <= flags(1 to 3) & (count(0) = '1');
    end if;
  end process;

  main : process
    variable top_id, alu_id, mem_id, deep_id : id_t;
    variable l : line;
    variable v : std_logic_vector(11 downto 0);
    variable good : boolean;
    variable t : time;
    variable iv : integer_vector(0 to 4) := (5, -2, 9, 0, 3);
    variable rv : real_vector(1 to 3) := (1.5, -0.25, 2.0);
    variable mx : integer;
    variable s : string(1 to 6);
    variable len : natural;
    variable c : alert_counts_t;
  begin
    top_id := log.new_id("bench");
    alu_id := log.new_id("alu", top_id);
    mem_id := log.new_id("mem", top_id);
    deep_id := log.new_id("bank0", mem_id);
    for i in 1 to 3 loop
      deep_id := log.new_id("bank" & integer'image(i), mem_id);
    end loop;
    report "ids: " & log.full_name(alu_id) & " " & log.full_name(deep_id) & " name " & log.name_of(mem_id);

    -- text parsing of hex, octal and binary values and times
    write(l, string'("  A5F 777 1100_1010 25 ns  3.5 us"));
    hread(l, v, good);
    log.affirm(alu_id, good and v = x"A5F", "hread " & to_hstring(v));
    oread(l, v(8 downto 0), good);
    log.affirm(alu_id, good and v(8 downto 0) = o"777", "oread " & to_ostring(v(8 downto 0)));
    read(l, v(7 downto 0), good);
    log.affirm(alu_id, good and v(7 downto 0) = "11001010", "read of a value with an underscore");
    deallocate(l);
    write(l, string'("11001010 25 ns  3.5 us"));
    read(l, v(7 downto 0), good);
    log.affirm(alu_id, good and v(7 downto 0) = "11001010", "read binary " & to_bstring(v(7 downto 0)));
    read(l, t, good);
    log.affirm(alu_id, good and t = 25 ns, "read time " & time'image(t));
    read(l, t, good);
    log.affirm(alu_id, good and t = 3500 ns, "read fractional time " & to_string(t, ns));
    read(l, t, good);
    log.affirm(alu_id, not good, "nothing left");
    deallocate(l);
    l := new string'("   ");
    sread(l, s, len);
    log.affirm(alu_id, len = 0, "sread of blanks");
    deallocate(l);
    write(l, string'("  token rest"));
    sread(l, s, len);
    log.affirm(alu_id, len = 5 and s(1 to len) = "token", "sread '" & s(1 to len) & "'");
    deallocate(l);

    -- vector operations of VHDL-2008
    mx := maximum(iv);
    log.affirm(mem_id, mx = 9, "maximum " & integer'image(mx));
    log.affirm(mem_id, minimum(iv) = -2, "minimum " & integer'image(minimum(iv)));
    log.affirm(mem_id, maximum(rv) = 2.0, "maximum real " & real'image(maximum(rv)));
    log.affirm(mem_id, maximum(3, 7) = 7 and minimum(time'(2 ns), 1 ns) = 1 ns, "scalar maximum and minimum");
    log.affirm(mem_id, to_string(iv(1)) = "-2", "to_string");
    v := x"0F0";
    log.affirm(mem_id, (or v) = '1' and (and v) = '0' and (xor v) = '0', "reductions");
    log.affirm(mem_id, v sll 4 = x"F00" and v ror 4 = x"00F", "shifts");
    log.affirm(mem_id, (v ?= x"0F0") = '1' and (v ?/= x"0F0") = '0', "matching relations");

    wait until rising_edge(clk) and count > 40;
    log.affirm(top_id, count = 42, "count reached " & to_string(to_integer(count)));
    wait on count until count(0) = '1' for 100 ns;
    log.affirm(top_id, count'last_value = 42 or count'last_value = 45, "last value " & to_string(to_integer(count'last_value)));
    log.alert(top_id, "flag3 " & boolean'image(flags(3)) & " count " & to_hstring(count), WARN);
    log.affirm(deep_id, count < 10, "deliberate failure");
    log.alert(deep_id, "this is fatal", FATAL);
    c := log.counts(deep_id);
    report "bank3 counts " & integer'image(c(PASSED)) & " " & integer'image(c(ERROR_L)) & " " & integer'image(c(FATAL));
    report "last message: " & log.last_message;
    log.print_summary;
    report "errors " & integer'image(log.total_errors);
    std.env.stop(log.total_errors);
    wait;
  end process;
end architecture;
