-- Aggregates with others where the context gives the index range (constrained formals,
-- generics, ports, records), and vector arithmetic and ordering with numeric_std_unsigned.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package oth_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type flags_t is record a, b, c : std_logic; end record;
  type regs_t is record addr : std_logic_vector(7 downto 0); data : std_logic_vector(31 downto 0); end record;
  function weight (w : word_t) return natural;
  procedure put (constant w : in word_t; signal s : out word_t);
end;
package body oth_pkg is
  function weight (w : word_t) return natural is
    variable n : natural := 0;
  begin
    for i in w'range loop if w(i) = '1' then n := n + 1; end if; end loop;
    return n;
  end;
  procedure put (constant w : in word_t; signal s : out word_t) is begin s <= w; end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.oth_pkg.all;
entity oth_leaf is
  generic (INIT : word_t := (others => '1'));
  port (d : in word_t; q : out word_t);
end;
architecture x of oth_leaf is begin q <= d xor INIT; end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.oth_pkg.all;
entity oth is port (o : out natural; q : out word_t); end;
architecture x of oth is
  signal f : flags_t := (others => '0');
  signal r : regs_t := (others => (others => '0'));
  signal w : word_t;
begin
  leaf : entity work.oth_leaf
    generic map (INIT => (3 downto 0 => '1', others => '0'))
    port map (d => (others => '0'), q => q);
  o <= weight((others => '1')) + weight(word_t'(others => '0')) + weight((1 => '1', others => '0'));
  put((others => 'Z'), w);
  process
  begin
    r <= (addr => (others => '1'), others => (others => '0'));
    f <= (a => '1', others => '0');
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std_unsigned.all;
entity nsu is port (a, b : in std_logic_vector(7 downto 0); lt, eq : out boolean; s : out std_logic_vector(7 downto 0); m : out std_logic_vector(7 downto 0)); end;
architecture x of nsu is
begin
  lt <= a < b;
  eq <= a = b;
  s <= a + b - 1;
  m <= maximum(a, b);
  process (a, b)
  begin
    if a >= x"10" and b /= 0 and a < 200 then
      report "in range " & to_string(to_integer(a));
    end if;
    if (a ?< b) = '1' then null; end if;
  end process;
end;
