-- A ROM whose table and configuration are generics of unconstrained array and record types, and instances of
-- a generic function.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type cfg_t is record
    name  : string;
    init  : std_logic_vector;
    depth : positive;
  end record;
  constant DEFAULT_TABLE : slv_array := (x"0F", x"1E", x"2D");
  function zeros(n, w : natural) return slv_array;
  function choose generic (type T) parameter (c : boolean; a, b : T) return T;
end package;

package body cfg_pkg is
  function zeros(n, w : natural) return slv_array is
  begin
    return slv_array'(0 to n - 1 => (w - 1 downto 0 => '0'));
  end function;

  function choose generic (type T) parameter (c : boolean; a, b : T) return T is
  begin
    if c then
      return a;
    end if;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

-- A ROM whose contents and configuration come from generics of unconstrained types.
entity rom is
  generic (
    TABLE : slv_array := DEFAULT_TABLE;
    CFG   : cfg_t := (name => "rom", init => x"FF", depth => 4));
  port (
    addr : in natural;
    q    : out std_logic_vector);
end entity;

architecture rtl of rom is
  function padded return slv_array is
    variable r : slv_array(0 to CFG.depth - 1)(TABLE'element'range);
  begin
    for i in r'range loop
      if i <= TABLE'high - TABLE'low then
        r(i) := TABLE(TABLE'low + i);
      else
        r(i) := std_logic_vector(resize(unsigned(CFG.init), TABLE'element'length));
      end if;
    end loop;
    return r;
  end function;
  constant MEM : slv_array := padded;
begin
  q <= MEM(addr) when addr < MEM'length else (q'range => 'X');
  assert false report CFG.name & ": " & integer'image(MEM'length) & " words of " &
    integer'image(MEM'element'length) severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal addr : natural := 0;
  signal q0 : std_logic_vector(7 downto 0);
  signal q1 : std_logic_vector(11 downto 0);
  function choose_int is new choose generic map (T => integer);
  function choose_slv is new choose generic map (T => std_logic_vector);
  constant Z : slv_array := zeros(2, 3);
begin
  r0 : entity work.rom port map (addr => addr, q => q0);
  r1 : entity work.rom
    generic map (TABLE => (x"ABC", x"DEF"), CFG => (name => "wide rom", init => "1", depth => 3))
    port map (addr => addr, q => q1);

  process
  begin
    for i in 0 to 4 loop
      addr <= i;
      wait for 1 ns;
      report "addr " & integer'image(i) & " q0=" & to_hstring(q0) & " q1=" & to_hstring(q1);
    end loop;
    report "choose " & integer'image(choose_int(false, 1, 2)) & " " & to_string(choose_slv(true, "101", "0")) &
      " Z " & integer'image(Z'length) & "x" & integer'image(Z'element'length) & " " & to_string(Z(1));
    wait;
  end process;
end architecture;
