-- Unconstrained ports take their bounds through the conversions of their associations: the constrained
-- result subtype or type mark of a conversion of the actual, the constrained parameter subtype or type mark
-- of a conversion of the formal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package conv is
  subtype word is std_logic_vector(7 downto 0);
  subtype nib is unsigned(3 downto 0);
  subtype nibv is std_logic_vector(3 downto 0);
  subtype bits4 is std_logic_vector(0 to 3);
  subtype word_up is std_logic_vector(0 to 7);
  subtype nib_up is unsigned(4 to 7);
  function to_word(n : integer) return word;
  function from_nib(v : nibv) return integer;
end package;
package body conv is
  function to_word(n : integer) return word is begin return std_logic_vector(to_unsigned(n, 8)); end function;
  function from_nib(v : nibv) return integer is
    variable n : integer := 0;
  begin
    for i in v'range loop
      n := 2 * n;
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
entity src is
  port (d : in std_logic_vector; q : out std_logic_vector);
end entity;
architecture a of src is
begin
  process (d) begin
    if d'ascending then q <= d(d'left to d'left + 3); else q <= d(d'left downto d'left - 3); end if;
  end process;
  process (d) begin
    report "d " & integer'image(d'left) & " " & boolean'image(d'ascending) & " " & integer'image(d'right) & " = " & to_string(d);
  end process;
  process (q) begin
    report "q " & integer'image(q'left) & " " & boolean'image(q'ascending) & " " & integer'image(q'right) & " = " & to_string(q);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv.all;
entity tb is end entity;
architecture a of tb is
  signal u : unsigned(7 downto 0) := x"5a";
  signal v : std_logic_vector(1 to 6) := "110011";
  signal n : integer := 3;
  signal r1 : unsigned(3 downto 0);
  signal r2 : unsigned(4 to 7);
  signal k : integer;
  signal b : std_logic_vector(3 downto 0);
begin
  i1 : entity work.src port map (d => word(u), q => b);
  i2 : entity work.src port map (d => to_word(n), from_nib(q) => k);
  i3 : entity work.src port map (d => word_up(u), nib(q) => r1);
  i4 : entity work.src port map (d => bits4(v(1 to 4)), nib_up(q) => r2);
  process begin
    wait for 1 ns;
    u <= x"f0"; n <= 200; v <= "001100";
    wait for 1 ns;
    report "b=" & to_string(b) & " k=" & integer'image(k) & " r1=" & to_string(r1) & " r2=" & to_string(r2);
    wait;
  end process;
end architecture;
