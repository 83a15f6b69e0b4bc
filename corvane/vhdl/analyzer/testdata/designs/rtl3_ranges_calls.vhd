-- Loop and generate ranges in every written form (attributes of ports, record elements, subtypes and two-dimensional arrays, types, subtype indications) and procedure calls with signal, variable and file parameters
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3r_pkg is
  subtype idx_t is natural range 0 to 7;
  type arr_t is array (idx_t) of std_ulogic;
  type mat_t is array (0 to 3, 1 to 2) of integer;
  procedure drive(signal s : out std_ulogic; v : in std_ulogic);
  procedure bump(variable x : inout integer; constant by : in integer := 1);
  procedure rd(file f : std.textio.text; variable l : inout std.textio.line);
end package;
package body r3r_pkg is
  procedure drive(signal s : out std_ulogic; v : in std_ulogic) is begin s <= v; end procedure;
  procedure bump(variable x : inout integer; constant by : in integer := 1) is begin x := x + by; end procedure;
  procedure rd(file f : std.textio.text; variable l : inout std.textio.line) is
  begin
    std.textio.readline(f, l);
  end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3r_pkg.all;
entity r3r_e is
  generic (N : natural := 4);
  port (d : in std_ulogic_vector(N - 1 downto 0); q : out std_ulogic_vector(N - 1 downto 0); o : out std_ulogic);
end entity;
architecture a of r3r_e is
  signal a : arr_t;
  signal m : mat_t;
  type rec_t is record v : std_ulogic_vector(3 downto 0); end record;
  signal r : rec_t;
  signal sv : std_ulogic_vector(7 downto 0);
begin
  g1 : for i in d'range generate q(i) <= d(i); end generate;
  g2 : for i in idx_t generate a(i) <= '0'; end generate;
  g3 : for i in idx_t'low to idx_t'high - 1 generate end generate;
  g4 : for i in a'reverse_range generate end generate;
  g5 : for i in m'range(2) generate end generate;
  g6 : for i in natural range 0 to N - 1 generate end generate;
  g7 : for i in r.v'range generate r.v(i) <= d(0); end generate;
  g8 : for i in sv'subtype'range generate end generate;
  g9 : for i in arr_t'range generate end generate;
  g10 : for i in std_ulogic generate end generate;
  g11 : for i in integer range -2 to 2 generate end generate;
  process
    variable x : integer := 0;
    variable l : std.textio.line;
    file f : std.textio.text;
  begin
    for i in q'range loop bump(x); end loop;
    for i in m'range(1) loop bump(x, by => i); end loop;
    for c in character range 'a' to 'c' loop bump(x, character'pos(c)); end loop;
    for b in boolean loop null; end loop;
    for i in sv'subtype'reverse_range loop null; end loop;
    drive(o, d(0));
    drive(s => sv(3), v => '1');
    drive(sv(4), '1' xor d(0));
    wait;
  end process;
end architecture;
