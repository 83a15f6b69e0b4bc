-- External names as actuals of instances and blocks: a whole name read through its own index ranges by an
-- unconstrained port, a slice in and a whole name out, a record field through a component, an element to a
-- block port, an external constant as a generic actual, an external name of an alias of a part to an
-- unconstrained port, one through a conversion function and one associated with an inout port.
library ieee;
use ieee.std_logic_1164.all;
package types is
  type pair is record
    hi : std_logic;
    lo : std_logic_vector(1 downto 0);
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity follower is
  generic (n : integer := 1);
  port (a : in std_logic_vector; y : out std_logic_vector);
end entity;
architecture rtl of follower is
begin
  y <= not a;
  process
  begin
    report "follower n=" & integer'image(n) & " a'left=" & integer'image(a'left) & " a'right="
      & integer'image(a'right) & " y'length=" & integer'image(y'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity sink is
  port (a : in std_logic_vector; n : in integer; y : inout std_logic);
end entity;
architecture rtl of sink is
begin
  process
  begin
    wait for 1 ns;
    report "sink a=" & to_string(a) & " a'left=" & integer'image(a'left) & " n=" & integer'image(n);
    y <= '1';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.types.all;
entity src is
end entity;
architecture rtl of src is
  constant width : integer := 4;
  signal v : std_logic_vector(7 downto 0) := x"a5";
  signal r : pair := ('1', "01");
  signal back : std_logic_vector(3 downto 0);
  signal bit0 : std_logic;
  alias lo is v(3 downto 0);
  signal b : boolean := true;
  signal t : std_logic := 'L';
begin
  v <= x"3c" after 5 ns;
  r.lo <= "10" after 5 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.types.all;
entity tb is
end entity;
architecture sim of tb is
  component follower is
    generic (n : integer := 1);
    port (a : in std_logic_vector; y : out std_logic_vector);
  end component;
  signal y1 : std_logic_vector(0 to 7);
  signal y2 : std_logic_vector(1 downto 0);
  signal y3 : std_logic_vector(0 to 0);
  function to_int(x : boolean) return integer is
  begin
    if x then
      return 1;
    end if;
    return 0;
  end function;
begin
  s : entity work.src;
  -- a whole external name, its own index ranges for the unconstrained formal
  u1 : entity work.follower
    generic map (n => <<constant .tb.s.width : integer>>)
    port map (a => <<signal .tb.s.v : std_logic_vector(1 to 8)>>, y => y1);
  -- a slice of an external name in, a whole one out
  u2 : entity work.follower
    port map (a => <<signal .tb.s.v : std_logic_vector>>(7 downto 4),
              y => <<signal .tb.s.back : std_logic_vector(3 downto 0)>>);
  -- a field of an external record name, through a component
  u3 : component follower
    port map (a => <<signal .tb.s.r : pair>>.lo, y => y2);
  u4 : entity work.sink
    port map (a => <<signal .tb.s.lo : std_logic_vector(3 downto 0)>>, n => to_int(<<signal .tb.s.b : boolean>>),
              y => <<signal .tb.s.t : std_logic>>);
  b : block
    port (p : in std_logic);
    port map (p => <<signal .tb.s.v : std_logic_vector(7 downto 0)>>(0));
  begin
    process
    begin
      wait for 1 ns;
      report "block p=" & std_logic'image(p);
      wait for 5 ns;
      report "block p=" & std_logic'image(p);
      wait;
    end process;
  end block;
  process
    alias back is <<signal .tb.s.back : std_logic_vector(3 downto 0)>>;
  begin
    wait for 1 ns;
    report "y1=" & to_string(y1) & " back=" & to_string(back) & " y2=" & to_string(y2);
    wait for 5 ns;
    report "y1=" & to_string(y1) & " back=" & to_string(back) & " y2=" & to_string(y2) & " t="
      & std_logic'image(<<signal .tb.s.t : std_logic>>);
    wait;
  end process;
end architecture;

