-- Generics travel from the bench through two wrapper levels to a core whose ports are unconstrained and
-- take their widths from the actuals; a record port with a generic-sized field is built in the middle
-- level, and each level reports what it received with 'length, 'range and 'instance_name.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity core is
  generic (OFFSET : integer);
  port (a : in unsigned; y : out unsigned; carry : out std_logic);
end entity;

architecture rtl of core is
begin
  process (a)
    variable wide : unsigned(a'length downto 0);
  begin
    wide := resize(a, a'length + 1) + to_unsigned(OFFSET mod 2 ** a'length, a'length + 1);
    y <= wide(y'length - 1 downto 0);
    carry <= wide(a'length);
  end process;
  process
  begin
    report "core " & integer'image(a'length) & " bits, y " & integer'image(y'left) & " downto "
      & integer'image(y'right) & ", offset " & integer'image(OFFSET);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity middle is
  generic (W : positive; OFFSET : integer);
  port (a : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0);
        flags : out std_logic_vector(1 downto 0));
end entity;

architecture wrap of middle is
  type result_t is record
    value : unsigned(W - 1 downto 0);
    carry : std_logic;
  end record;
  signal r : result_t;
  signal au : unsigned(W - 1 downto 0);
begin
  au <= unsigned(a);
  u : entity work.core generic map (OFFSET => OFFSET)
    port map (a => au, y => r.value, carry => r.carry);
  y <= std_logic_vector(r.value);
  flags <= r.carry & (xor r.value);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity outer is
  generic (W : positive := 8; OFFSET : integer := 1);
  port (a : in std_logic_vector; y : out std_logic_vector; flags : out std_logic_vector(1 downto 0));
end entity;

architecture wrap of outer is
begin
  assert a'length = W report "outer: width " & integer'image(a'length) & " /= " & integer'image(W)
    severity failure;
  m : entity work.middle generic map (W => W, OFFSET => OFFSET) port map (a => a, y => y, flags => flags);
  process
  begin
    report "outer at " & outer'instance_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (OFFSET : integer := 3);
end entity;

architecture bench of tb is
  signal a4, y4 : std_logic_vector(3 downto 0) := x"0";
  signal a12, y12 : std_logic_vector(11 downto 0) := x"000";
  signal f4, f12 : std_logic_vector(1 downto 0);
begin
  narrow : entity work.outer generic map (W => 4, OFFSET => OFFSET) port map (a4, y4, f4);
  wide : entity work.outer generic map (W => 12, OFFSET => -OFFSET) port map (a12, y12, f12);

  process
  begin
    for v in 12 to 14 loop
      a4 <= std_logic_vector(to_unsigned(v, 4));
      a12 <= std_logic_vector(to_unsigned((v * 300) mod 4096, 12));
      wait for 1 ns;
      report "a4 " & to_string(a4) & " -> " & to_string(y4) & " flags " & to_string(f4) & "; a12 "
        & to_hstring(a12) & " -> " & to_hstring(y12) & " flags " & to_string(f12);
    end loop;
    wait;
  end process;
end architecture;
