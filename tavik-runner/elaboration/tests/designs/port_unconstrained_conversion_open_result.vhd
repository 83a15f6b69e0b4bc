-- A conversion function whose result subtype is unconstrained gives an unconstrained port no bounds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity src is
  port (d : in std_logic_vector);
end entity;
architecture a of src is
begin
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  function to_slv(n : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(n, 8)); end function;
  signal n : integer := 3;
begin
  i2 : entity work.src port map (d => to_slv(n));
end architecture;
