-- A consumer entity with a record port whose integer field is constrained and
-- whose payload array is left open (VHDL-2008 partially constrained
-- subtype); two instances take their payload bounds from their actuals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type frame_t is record
    id : unsigned;
    payload : byte_array;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity sink is
  port (f : in frame_t(id(3 downto 0), payload(open)); n : out natural);
end entity;

architecture rtl of sink is
begin
  process (f)
    variable s : natural;
  begin
    s := to_integer(f.id);
    for i in f.payload'range loop
      s := s + to_integer(unsigned(f.payload(i)));
    end loop;
    n <= s;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;

architecture bench of tb is
  signal a : frame_t(id(3 downto 0), payload(0 to 2)) := (x"3", (x"01", x"02", x"03"));
  signal b : frame_t(id(3 downto 0), payload(1 to 5)) := (x"1", (others => x"10"));
  signal na, nb : natural;
begin
  u1 : entity work.sink port map (a, na);
  u2 : entity work.sink port map (b, nb);
  process
  begin
    wait for 1 ns;
    report integer'image(na) & " " & integer'image(nb) & " " & integer'image(a.payload'length);
    a.payload(1) <= x"F0";
    b <= (x"2", (others => x"01"));
    wait for 1 ns;
    report integer'image(na) & " " & integer'image(nb);
    wait;
  end process;
end architecture;
