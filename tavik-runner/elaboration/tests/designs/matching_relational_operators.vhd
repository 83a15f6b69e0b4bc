-- Matching relational operators on std_ulogic and vectors, and their use as conditions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal a : std_logic_vector(3 downto 0) := "10-1";
  signal b : std_logic_vector(3 downto 0) := "1001";
begin
  process
    variable u : unsigned(3 downto 0) := "0101";
  begin
    report std_ulogic'image(a ?= b) & std_ulogic'image(a ?/= b);
    report std_ulogic'image('1' ?= 'H') & std_ulogic'image('0' ?= 'X') & std_ulogic'image('-' ?= 'U');
    report std_ulogic'image('1' ?< 'H') & std_ulogic'image('0' ?<= 'L') & std_ulogic'image('1' ?> '0');
    report std_ulogic'image(u ?< 6) & std_ulogic'image(u ?>= "0110") & std_ulogic'image(u ?= 5);
    if a ?= b then report "match"; end if;
    if b ?/= "0000" then report "nonzero"; end if;
    wait;
  end process;
end;
