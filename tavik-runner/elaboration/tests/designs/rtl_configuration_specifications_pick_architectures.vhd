library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity adder is
  port (a, b : in std_logic_vector(3 downto 0); s : out std_logic_vector(4 downto 0));
end entity;

architecture behavioural of adder is
begin
  s <= ('0' & a) + b;
end architecture;

architecture ripple of adder is
  signal c : std_logic_vector(4 downto 0);
begin
  c(0) <= '0';
  g : for i in 0 to 3 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  s(4) <= c(4);
end architecture;

architecture broken of adder is
begin
  s <= ('0' & a) - b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  component adder
    port (a, b : in std_logic_vector(3 downto 0); s : out std_logic_vector(4 downto 0));
  end component;
  signal a, b : std_logic_vector(3 downto 0);
  signal s1, s2, s3 : std_logic_vector(4 downto 0);
  for u1 : adder use entity work.adder(ripple);
  for others : adder use entity work.adder(behavioural);
begin
  u1 : adder port map (a, b, s1);
  u2 : adder port map (a, b, s2);
  u3 : adder port map (a => a, b => b, s => s3);

  process
    variable mismatches : natural := 0;
  begin
    for x in 0 to 15 loop
      for y in 0 to 15 loop
        a <= conv_std_logic_vector(x, 4);
        b <= conv_std_logic_vector(y, 4);
        wait for 1 ns;
        if s1 /= s2 or s2 /= s3 or conv_integer(s1) /= x + y then
          mismatches := mismatches + 1;
        end if;
      end loop;
    end loop;
    report "ripple and behavioural mismatches " & integer'image(mismatches);
    wait;
  end process;
end architecture;
