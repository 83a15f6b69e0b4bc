-- assorted language features of real designs
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package misc_pkg is
  type opcode_t is (op_nop, op_add, op_sub, op_and, op_or, 'x', 'y');
  type op_count_t is array (opcode_t) of natural;
  type grid_t is array (0 to 2, 0 to 3) of integer;
  type cplx_t is record
    re, im : real;
  end record;
  function "+"(l, r : cplx_t) return cplx_t;
  function "*"(l, r : cplx_t) return cplx_t;
  function "abs"(x : cplx_t) return real;
  constant ZERO : cplx_t;
  constant DEPTH : positive := 24;
  constant ADDR_W : natural := natural(ceil(log2(real(DEPTH))));
  constant MASKS : std_logic_vector(11 downto 0) := 12x"A5" or 12sb"101" or 12d"9";
end package;

package body misc_pkg is
  constant ZERO : cplx_t := (0.0, 0.0);

  function "+"(l, r : cplx_t) return cplx_t is
  begin
    return (re => l.re + r.re, im => l.im + r.im);
  end function;

  function "*"(l, r : cplx_t) return cplx_t is
  begin
    return (l.re * r.re - l.im * r.im, l.re * r.im + l.im * r.re);
  end function;

  function "abs"(x : cplx_t) return real is
  begin
    return sqrt(x.re ** 2 + x.im ** 2);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.misc_pkg.all;

entity misc_dut is
  generic (W : positive := 8);
  port (clk : in std_logic; a, b : in std_logic_vector(W - 1 downto 0); op : in opcode_t;
        y : out std_logic_vector(W - 1 downto 0); parity, any, all_set : out std_logic;
        addr : out unsigned(ADDR_W - 1 downto 0));
  attribute pin_count : natural;
  attribute pin_count of misc_dut : entity is 5;
  group pin_pair is (signal, signal);
  group io_pair : pin_pair (a, b);
  attribute grouped : boolean;
  attribute grouped of io_pair : group is true;
begin
  assert W mod 2 = 0 report "W must be even" severity failure;
end entity;

architecture rtl of misc_dut is
  signal counts : op_count_t := (others => 0);
  signal r : std_logic_vector(W - 1 downto 0);
  signal g : grid_t := (others => (others => 0));
  signal guard_en : boolean := true;
  signal bus_s : std_logic_vector(W - 1 downto 0) bus;
  disconnect bus_s : std_logic_vector after 1 ns;
  function resolve_min(v : integer_vector) return integer is
    variable m : integer := integer'high;
  begin
    for i in v'range loop
      m := minimum(m, v(i));
    end loop;
    return m;
  end function;
  subtype min_int is resolve_min integer;
  signal shared_min : min_int := 0;
begin
  parity <= xor r;
  any <= or r;
  all_set <= and r;

  alu : process (clk) is
    variable ua, ub : unsigned(W - 1 downto 0);
  begin
    if rising_edge(clk) then
      ua := unsigned(a);
      ub := unsigned(b);
      case op is
        when op_add => r <= std_logic_vector(ua + ub);
        when op_sub => r <= std_logic_vector(ua - ub);
        when op_and => r <= a and b;
        when op_or => r <= a or b;
        when 'x' => r <= std_logic_vector(ua sll 1) xor std_logic_vector(ub ror 2);
        when 'y' | op_nop => r <= (others => '0');
      end case;
      counts(op) <= counts(op) + 1;
      g(1, 2) <= g(1, 2) + 1;
    end if;
  end process alu;

  y <= r;
  addr <= resize(unsigned(r), ADDR_W);

  guarded_blk : block (guard_en) is
  begin
    bus_s <= guarded a;
  end block guarded_blk;

  shared_min <= 3;
  shared_min <= 5;

  postponed assert r'stable(2 ns) or r'last_event < 1 us report "glitch" severity note;

  mon : process
    variable t : time;
  begin
    wait on clk until clk = '1' for 100 ns;
    t := clk'last_event;
    assert r'last_value = r or true;
    for i in g'range(2) loop
      assert g(0, i) >= 0;
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.misc_pkg.all;
use std.textio.all;

entity misc_tb is
end entity;

architecture tb of misc_tb is
  signal clk : std_logic := '0';
  signal a, b, y : std_logic_vector(7 downto 0);
  signal op : opcode_t := op_nop;
  signal parity, any, all_set : std_logic;
  signal addr : unsigned(ADDR_W - 1 downto 0);
  file log_f : text open write_mode is "/dev/null";
  constant PERIOD : time := 10 ns;
  procedure tick(signal c : out std_logic) is
  begin
    c <= '1', '0' after PERIOD / 2;
    wait for PERIOD;
  end procedure;
begin
  dut : entity work.misc_dut(rtl) port map (clk, a, b, op, y, parity, any, all_set, addr);

  stim : process
    variable l : line;
    variable c : cplx_t := (1.0, 2.0);
    variable ratio : integer;
    variable t : time := 3.5 * PERIOD;
    variable sev : severity_level := note;
  begin
    a <= x"0F";
    b <= x"01";
    for o in opcode_t loop
      op <= o;
      tick(clk);
      write(l, opcode_t'image(o) & " -> " & to_hstring(y) & " " & std_logic'image(parity));
      writeline(output, l);
    end loop;
    c := c * c + ZERO;
    ratio := t / PERIOD;
    write(l, real'image(abs c) & " " & integer'image(ratio) & " " & time'image(t mod PERIOD) & " " & to_hstring(MASKS));
    writeline(output, l);
    write(l, tb'path_name & " " & stim'instance_name);
    writeline(log_f, l);
    report "done" severity sev;
    wait;
  end process;
end architecture;
