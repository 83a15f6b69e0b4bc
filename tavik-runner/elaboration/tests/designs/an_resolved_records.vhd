-- A resolved subtype and an array of it, records and arrays with unconstrained elements, a deferred
-- constant, a component with a configuration specification, a guarded block, force and release.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package res_pkg is
  function resolve_or(v : std_ulogic_vector) return std_ulogic;
  subtype or_logic is resolve_or std_ulogic;
  type or_vector is array (natural range <>) of or_logic;
  type mem_t is array (natural range <>) of std_logic_vector;
  type bus_rec is record
    addr : unsigned;
    data : std_logic_vector;
    valid : std_logic;
  end record;
  constant DEPTH : natural;
  function reverse(v : std_logic_vector) return std_logic_vector;
end package;

package body res_pkg is
  constant DEPTH : natural := 4;
  function resolve_or(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;
  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;

entity leaf is
  generic (ID : natural);
  port (
    clk : in std_logic;
    req : out or_logic;
    bus_in : in bus_rec;
    count : out natural
  );
end entity;

architecture rtl of leaf is
begin
  process (all)
  begin
    if bus_in.valid = '1' and to_integer(bus_in.addr) = ID then
      req <= '1';
    else
      req <= '0';
    end if;
  end process;
  count <= to_integer(unsigned(bus_in.data)) + ID;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.res_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component leaf is
    generic (ID : natural);
    port (clk : in std_logic; req : out or_logic; bus_in : in bus_rec; count : out natural);
  end component;
  for all : leaf use entity work.leaf(rtl);

  signal clk : std_logic := '0';
  signal req : or_logic;
  signal b : bus_rec(addr(1 downto 0), data(7 downto 0));
  signal mem : mem_t(0 to DEPTH - 1)(7 downto 0) := (others => (others => '0'));
  type counts_t is array (0 to 2) of natural;
  signal counts : counts_t;
  signal wired : or_vector(1 downto 0);
  signal guard_in : boolean := false;
begin
  leaves : for i in 0 to 2 generate
    u : leaf generic map (ID => i) port map (clk => clk, req => req, bus_in => b, count => counts(i));
  end generate;

  wired(0) <= '1';
  wired(0) <= '0';

  g : block (guard_in) is
    signal gs : std_logic bus := 'Z';
  begin
    gs <= guarded '1';
    postponed process (gs) begin
      report "guarded " & std_logic'image(gs);
    end process;
  end block;

  process
    variable m : mem_t(0 to 1)(3 downto 0);
  begin
    b <= (addr => "01", data => x"10", valid => '1');
    mem(1) <= x"C3";
    wait for 1 ns;
    report "req " & std_logic'image(req) & " counts " & integer'image(counts(0)) & " " &
      integer'image(counts(1)) & " " & integer'image(counts(2)) & " wired " & std_logic'image(wired(0));
    report "mem " & to_hstring(mem(1)) & " rev " & to_string(reverse(mem(1))) & " len " & integer'image(mem'length) &
      " elem " & integer'image(mem'element'length);
    b.valid <= '0';
    guard_in <= true;
    wait for 1 ns;
    report "req " & std_logic'image(req);
    m := (others => "1010");
    m(1) := m(0) srl 1;
    report "m " & to_string(m(0)) & " " & to_string(m(1));
    b.data <= force x"FF";
    wait for 1 ns;
    report "forced " & integer'image(counts(2));
    b.data <= release;
    wait for 1 ns;
    report "released " & integer'image(counts(2));
    wait;
  end process;
end architecture;
