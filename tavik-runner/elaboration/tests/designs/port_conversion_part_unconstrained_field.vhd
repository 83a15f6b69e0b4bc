-- A conversion around a field of an unconstrained record port whose parameter subtype is not constrained
-- leaves the field without bounds: an error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type stream_t is record
    data : std_logic_vector;
    valid : std_logic;
  end record;
  function width (v : std_logic_vector) return natural;
end package;

package body p is
  function width (v : std_logic_vector) return natural is
  begin
    return v'length;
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
  s.valid <= '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;

entity tb is
end entity;

architecture a of tb is
  signal n : natural;
  signal v : std_logic;
begin
  u : entity work.src port map (width(s.data) => n, s.valid => v);
  process
  begin
    wait for 1 ns;
    report integer'image(n) & " " & std_logic'image(v);
    wait;
  end process;
end architecture;
