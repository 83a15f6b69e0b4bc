-- A gate-level ripple carry adder as older libraries model it: gates with
-- inertial after delays taken from generics, components declared in the
-- architecture and bound by default, a transport wire delay on the carry
-- out, and a bench that measures how long each sum takes to settle.
library ieee;
use ieee.std_logic_1164.all;

entity xor2 is
  generic (tpd : time := 2 ns);
  port (a, b : in std_logic; y : out std_logic);
end xor2;
architecture behav of xor2 is
begin
  y <= a xor b after tpd;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity and_or is
  generic (tpd : time := 3 ns);
  port (a, b, c : in std_logic; y : out std_logic);
end and_or;
architecture behav of and_or is
begin
  y <= (a and b) or (c and (a or b)) after tpd;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity full_adder is
  port (a, b, cin : in std_logic; s, cout : out std_logic);
end full_adder;
architecture structure of full_adder is
  component xor2
    generic (tpd : time := 2 ns);
    port (a, b : in std_logic; y : out std_logic);
  end component;
  component and_or
    generic (tpd : time := 3 ns);
    port (a, b, c : in std_logic; y : out std_logic);
  end component;
  signal half : std_logic;
begin
  x1 : xor2 port map (a, b, half);
  x2 : xor2 generic map (tpd => 1 ns) port map (half, cin, s);
  c1 : and_or port map (a => a, b => b, c => cin, y => cout);
end structure;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  component full_adder
    port (a, b, cin : in std_logic; s, cout : out std_logic);
  end component;
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal s : std_logic_vector(7 downto 0);
  signal carry : std_logic_vector(8 downto 0);
  signal cout_wire : std_logic;
  signal last_change : time := 0 ns;
begin
  carry(0) <= '0';
  chain : for i in 0 to 7 generate
    fa : full_adder port map (a(i), b(i), carry(i), s(i), carry(i + 1));
  end generate;
  cout_wire <= transport carry(8) after 4 ns;

  watch : process (s, cout_wire)
  begin
    last_change <= now;
  end process;

  stim : process
    type pair is array (0 to 1) of integer;
    type pairs is array (natural range <>) of pair;
    constant cases : pairs := ((1, 1), (255, 1), (85, 170), (128, 128), (15, 241), (0, 0));
    variable start : time;
  begin
    wait for 100 ns;
    for i in cases'range loop
      start := now;
      a <= conv_std_logic_vector(cases(i)(0), 8);
      b <= conv_std_logic_vector(cases(i)(1), 8);
      wait for 100 ns;
      report integer'image(cases(i)(0)) & " + " & integer'image(cases(i)(1)) & " = "
        & integer'image(conv_integer(cout_wire & s)) & " settled after "
        & time'image(last_change - start);
      assert conv_integer(cout_wire & s) = cases(i)(0) + cases(i)(1)
        report "wrong sum" severity error;
    end loop;
    wait;
  end process;
end test;
