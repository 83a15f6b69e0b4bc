-- Arithmetic on bit_vector with numeric_bit_unsigned, and the common mix of numeric_std with
-- std_logic_unsigned in older code.
library ieee; use ieee.numeric_bit_unsigned.all;
entity bitu is port (a, b : in bit_vector(7 downto 0); lt : out boolean; s : out bit_vector(7 downto 0); n : out natural); end;
architecture x of bitu is
begin
  lt <= a < b;
  s <= (a + b) sll 1;
  n <= to_integer(a) + to_integer(b and x"0F");
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all, ieee.std_logic_unsigned.all;
entity mixu is port (a, b : in std_logic_vector(7 downto 0); s : out std_logic_vector(7 downto 0); u : out unsigned(7 downto 0)); end;
architecture x of mixu is
begin
  s <= a + b;
  u <= unsigned(a) + unsigned(b);
end;
