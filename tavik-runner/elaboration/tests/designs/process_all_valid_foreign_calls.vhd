library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_pkg is
  generic (width : natural);
  function widen(x : unsigned) return unsigned;
end package;

package body gen_pkg is
  function widen(x : unsigned) return unsigned is
  begin
    return resize(x, width);
  end function;
end package body;

package gen8 is new work.gen_pkg generic map (width => 8);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util is
  constant k_offset : integer := 5;
  constant k_deferred : integer;
  type counter_t is protected
    procedure bump(n : integer);
    impure function get return integer;
  end protected;
  shared variable scale : counter_t;
  function add_offset(x : integer) return integer;
  function base return integer;
  function twice_plus(x : integer) return integer;
  impure function scaled(x : integer) return integer;
  function describe(x : integer) return string;
  function pick(x : integer; sel : boolean) return integer;
  function edge_seen(signal s : std_logic) return boolean;
  procedure watch(signal s : in std_logic; variable changed : out boolean; variable prev : out std_logic);
  procedure through_alias(signal s : in integer; variable v : out integer);
end package;

package body util is
  constant k_deferred : integer := 100;
  type counter_t is protected body
    variable count : integer := 0;
    procedure bump(n : integer) is
    begin
      count := count + n;
    end procedure;
    impure function get return integer is
    begin
      return count;
    end function;
  end protected body;
  function add_offset(x : integer) return integer is
  begin
    return x + k_offset + k_deferred;
  end function;
  function base return integer is
  begin
    return k_offset * 2;
  end function;
  function twice_plus(x : integer) return integer is
  begin
    return 2 * add_offset(x);
  end function;
  impure function scaled(x : integer) return integer is
  begin
    return x * (scale.get + 3);
  end function;
  function describe(x : integer) return string is
  begin
    return "v=" & integer'image(x);
  end function;
  function pick(x : integer; sel : boolean) return integer is
  begin
    if sel then
      return x;
    end if;
    return -x;
  end function;
  function edge_seen(signal s : std_logic) return boolean is
  begin
    return s'event and s = '1';
  end function;
  procedure watch(signal s : in std_logic; variable changed : out boolean; variable prev : out std_logic) is
  begin
    changed := s'event;
    prev := s'last_value;
  end procedure;
  procedure through_alias(signal s : in integer; variable v : out integer) is
    alias a : integer is s;
  begin
    v := a + 1;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.util.all;

entity tb is
end entity;

architecture sim of tb is
  package gen4 is new work.gen_pkg generic map (width => 4);
  shared variable counter : counter_t;
  signal clk : std_logic := '0';
  signal a, y_const, y_nested, y_scaled, y_pick, y_alias, y_prot : integer := 0;
  signal u : unsigned(1 downto 0) := "00";
  signal w4 : unsigned(3 downto 0);
  signal w8 : unsigned(7 downto 0);
  signal rises, watched : integer := 0;
  signal text_len : integer := 0;
  signal y_local : integer := 0;
  function local_twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  package local is
    impure function read_a return integer;
  end package;
  package body local is
    impure function read_a return integer is
    begin
      return a + work.util.base;
    end function;
  end package body;
begin
  consts: process (all)
  begin
    y_const <= add_offset(a);
  end process;

  nested: process (all)
  begin
    y_nested <= twice_plus(local_twice(a));
  end process;

  shared_var: process (all)
  begin
    y_scaled <= scaled(a);
  end process;

  branch: process (all)
  begin
    y_pick <= pick(a, a > 1);
  end process;

  generic_pkgs: process (all)
  begin
    w4 <= gen4.widen(u);
    w8 <= work.gen8.widen(u);
  end process;

  ieee_calls: process (all)
    variable l : line;
  begin
    if rising_edge(clk) then
      rises <= rises + 1;
    end if;
    write(l, to_string(to_integer(resize(u, 4))));
    write(l, describe(a));
    text_len <= l'length;
    report "text " & l.all & " len " & integer'image(l'length);
    deallocate(l);
  end process;

  formal_attributes: process (all)
    variable changed : boolean;
    variable prev : std_logic;
  begin
    watch(clk, changed, prev);
    if edge_seen(clk) and changed and prev = '0' then
      watched <= watched + 1;
    end if;
  end process;

  alias_formal: process (all)
    variable v : integer;
  begin
    through_alias(a, v);
    y_alias <= v;
  end process;

  selected_calls: process (all)
  begin
    y_local <= local.read_a + work.util.base;
  end process;

  protected_call: process (all)
  begin
    counter.bump(a);
    y_prot <= counter.get;
  end process;

  stim: process
  begin
    a <= 2;
    u <= "11";
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    clk <= '0';
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "const " & integer'image(y_const) & " nested " & integer'image(y_nested)
      & " scaled " & integer'image(y_scaled) & " pick " & integer'image(y_pick);
    report "w4 " & to_string(w4) & " w8 " & to_string(w8) & " len " & integer'image(text_len);
    report "rises " & integer'image(rises) & " watched " & integer'image(watched)
      & " alias " & integer'image(y_alias) & " prot " & integer'image(y_prot) & " local " & integer'image(y_local);
    wait;
  end process;
end architecture;
