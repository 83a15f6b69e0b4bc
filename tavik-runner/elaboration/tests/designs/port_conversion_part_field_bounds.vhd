-- Parts of unconstrained ports associated through conversions: a field of an unconstrained record port
-- takes its bounds from the constrained parameter of the conversion function around it, or from the
-- constrained type conversion.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type stream_t is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  subtype byte_t is std_logic_vector(7 downto 0);
  subtype nibble_u is unsigned(3 downto 0);
  function to_nat (v : byte_t) return natural;
end package;

package body p is
  function to_nat (v : byte_t) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      n := n * 2;
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;

entity src is
  port (s : out stream_t);
end entity;

architecture a of src is
begin
  process
  begin
    report "data " & integer'image(s.data'left) & " downto " & integer'image(s.data'right);
    for i in s.data'range loop
      s.data(i) <= '1' when i = s.data'high or i = 0 else '0';
    end loop;
    s.valid <= '1';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;

architecture a of tb is
  signal n : natural;
  signal u : unsigned(3 downto 0);
  signal v1, v2 : std_logic;
begin
  u1 : entity work.src port map (to_nat(s.data) => n, s.valid => v1);
  u2 : entity work.src port map (nibble_u(s.data) => u, s.valid => v2);
  process
  begin
    wait for 1 ns;
    report integer'image(n) & " " & to_string(u) & " " & std_logic'image(v1) & std_logic'image(v2);
    wait;
  end process;
end architecture;
