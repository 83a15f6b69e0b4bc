-- VHDL-2008 corners from test benches (2): access-type targets, aliases in BFM procedures,
-- matching case and select, guarded blocks, case on slices, boxed generic operators.
package tbc_p8 is
  type rec is record v : integer; arr : integer_vector(0 to 3); end record;
  type rec_ptr is access rec;
  type iv_ptr is access integer_vector;
  type ptr_arr is array (0 to 3) of rec_ptr;
end;
use work.tbc_p8.all;
entity tbc_corner8 is end;
architecture x of tbc_corner8 is
begin
  process
    variable table : ptr_arr;
    variable p : rec_ptr;
    variable ip : iv_ptr;
    impure function node (i : natural) return rec_ptr is begin return table(i); end;
    procedure set (variable r : inout rec_ptr; x : integer) is
    begin
      r.v := x;
      r.all.arr(0) := x;
      r.arr(1 to 2) := (x, x);
    end;
  begin
    table(0) := new rec'(0, (others => 0));
    node(0).v := 5;
    node(0).arr(2) := 7;
    node(0).all := (1, (1, 2, 3, 4));
    table(0).v := table(0).v + 1;
    ip := new integer_vector'(1, 2, 3);
    ip(0) := 4;
    ip.all(1 to 2) := (5, 6);
    set(table(0), 9);
    p := table(0);
    set(p, 2);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
package tbc_p9 is
  type bus_t is record valid, ready : std_logic; data : std_logic_vector(7 downto 0); end record;
  type bus_arr is array (0 to 1) of bus_t;
  procedure drive (signal b : inout bus_t; d : std_logic_vector(7 downto 0));
  procedure drive_all (signal bs : inout bus_arr);
end;
package body tbc_p9 is
  procedure drive (signal b : inout bus_t; d : std_logic_vector(7 downto 0)) is
    alias valid is b.valid;
    alias data : std_logic_vector(7 downto 0) is b.data;
    alias lo_nib is b.data(3 downto 0);
    procedure pulse is
    begin
      valid <= '1';
      b.ready <= 'Z';
    end procedure;
  begin
    data <= d;
    lo_nib <= "0000";
    pulse;
    (valid, b.ready) <= std_logic_vector'("10");
    valid <= '0';
  end procedure;
  procedure drive_all (signal bs : inout bus_arr) is
    alias first is bs(0);
    alias second : bus_t is bs(1);
  begin
    first.valid <= '1';
    second <= ('0', '0', x"00");
    drive(first, x"11");
  end procedure;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbc_corner10 is end;
architecture x of tbc_corner10 is
  constant BIG : integer := integer'high;
  constant NEG : integer := integer'low;
  constant MASK32 : unsigned(31 downto 0) := to_unsigned(2**30, 32) sll 1;
  constant T1 : time := 1 hr + 3 min + 2 sec + 5 ms + 7 us + 9 ns + 11 ps + 13 fs;
  constant R1 : real := real(BIG) * 2.0;
  constant IMG : string := integer'image(integer'low);
  signal s : std_logic_vector(3 downto 0);
  signal y : std_logic;
  signal b : bit;
  signal g : boolean;
  signal reg : std_logic_vector(3 downto 0) register;
  signal bs : std_logic bus;
  disconnect reg : std_logic_vector after 1 ns;
begin
  with s select? y <= '1' when "1---", '0' when "01--", 'X' when others;
  blk : block (g) is
  begin
    reg <= guarded s;
    bs <= guarded '1';
  end block;
  gen : if a1: BIG > 0 generate
    signal t : bit;
  begin
    t <= '1';
  elsif a2: BIG < 0 generate
  else a3: generate
    b <= '0';
  end a3;
  end generate gen;
  cg : case s'length generate
    when c4: 4 => b <= '1';
    when others => b <= '0';
  end generate;
  process (all)
    variable d : time;
  begin
    case? s is
      when "1---" => y <= '1';
      when "0-1-" | "0-01" => y <= '0';
      when others => y <= '-';
    end case?;
    d := now mod 10 ns;
    d := abs (d - 3 ns) / 2;
    assert real(now / 1 ps) >= 0.0;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbc_corner11 is generic (CLK_PERIOD : time := 10 ns); end;
architecture x of tbc_corner11 is
  subtype word is std_logic_vector(31 downto 0);
  type name_arr is array (1 to 3) of string(1 to 4);
  constant NAMES : name_arr := ("abcd", "efgh", "ijkl");
  function zero return word is begin return (others => '0'); end;
  function sum (v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  signal clk : std_logic := '0';
  signal a, b : std_logic;
  signal u : unsigned(7 downto 0);
  signal v : std_logic_vector(7 downto 0);
  signal n : natural;
begin
  clk <= not clk after CLK_PERIOD / 2;
  process
    variable w : word;
  begin
    w := zero;
    report "a" & LF & "b" & CR & LF & HT & NAMES(2);
    case std_logic_vector'(a & b) is
      when "00" => null;
      when "01" | "10" => null;
      when others => null;
    end case;
    case to_integer(u) is
      when 0 to 3 => null;
      when 4 | 5 => null;
      when others => null;
    end case;
    case u is
      when x"00" => null;
      when others => null;
    end case;
    case v(3 downto 0) is
      when "0000" => null;
      when others => null;
    end case;
    case std_logic_vector'(a, b) is
      when "11" => null;
      when others => null;
    end case;
    n <= sum((1, 2, 3)) + sum(v => (4, 5)) + sum((0 => 7));
    v <= std_logic_vector'(x"A") & '1' & "000";
    u <= unsigned'(x"AB") + 1;
    u <= u ror 2;
    u <= u sla 1;
    wait for CLK_PERIOD * 2.5;
    wait for 2 * CLK_PERIOD;
    assert now > 1 us or string'("abc") < "abd";
    assert NAMES(1)(2 to 3) = "bc";
    wait;
  end process;
end;

package cmp_generic_pkg is
  generic (
    type t;
    function "=" (l, r : t) return boolean is <>;
    function to_string (x : t) return string is <>);
  procedure check_eq (got, exp : t; msg : string := "");
  impure function mismatches return natural;
end;
package body cmp_generic_pkg is
  type counter_t is protected
    procedure inc;
    impure function get return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end;
    impure function get return natural is begin return n; end;
  end protected body;
  shared variable errs : counter_t;
  procedure check_eq (got, exp : t; msg : string := "") is
  begin
    if not (got = exp) then
      errs.inc;
      report msg & " got " & to_string(got) & " exp " & to_string(exp) severity error;
    end if;
  end;
  impure function mismatches return natural is begin return errs.get; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cmp_insts is
  type pt is record x, y : integer; end record;
  function to_string (p : pt) return string;
  package slv_cmp is new work.cmp_generic_pkg generic map (t => std_logic_vector);
  package uns_cmp is new work.cmp_generic_pkg generic map (t => unsigned);
  package int_cmp is new work.cmp_generic_pkg generic map (t => integer);
  package bool_cmp is new work.cmp_generic_pkg generic map (t => boolean);
  package time_cmp is new work.cmp_generic_pkg generic map (t => time);
  package sl_cmp is new work.cmp_generic_pkg generic map (t => std_logic);
  package real_cmp is new work.cmp_generic_pkg generic map (t => real);
  package bv_cmp is new work.cmp_generic_pkg generic map (t => bit_vector);
  package char_cmp is new work.cmp_generic_pkg generic map (t => character);
  package pt_cmp is new work.cmp_generic_pkg generic map (t => pt);
end;
package body cmp_insts is
  function to_string (p : pt) return string is
  begin
    return "(" & to_string(p.x) & "," & to_string(p.y) & ")";
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cmp_insts.all;
entity tbc_corner12 is end;
architecture a of tbc_corner12 is
begin
  process begin
    slv_cmp.check_eq(x"12", x"12");
    uns_cmp.check_eq(to_unsigned(3, 4), "0011", "uns");
    int_cmp.check_eq(1, 1);
    pt_cmp.check_eq((1, 2), (1, 2));
    sl_cmp.check_eq('1', 'H');
    wait;
  end process;
end;

