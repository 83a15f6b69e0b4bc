-- A post-synthesis style gate netlist: a cell library of primitive gates
-- with generic propagation delays (inertial), a full adder built from the
-- cells, a 16-bit ripple-carry adder as a generate of full adders, and a
-- comparator tree; the bench measures the carry ripple settling time and
-- shows a glitch swallowed by inertial delay.
library ieee;
use ieee.std_logic_1164.all;

package cells is
  component nand2 generic (TPD : time := 1 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component xor2 generic (TPD : time := 2 ns); port (a, b : in std_logic; y : out std_logic); end component;
  component inv generic (TPD : time := 1 ns); port (a : in std_logic; y : out std_logic); end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity nand2 is generic (TPD : time := 1 ns); port (a, b : in std_logic; y : out std_logic); end entity;
architecture cell of nand2 is begin y <= a nand b after TPD; end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity xor2 is generic (TPD : time := 2 ns); port (a, b : in std_logic; y : out std_logic); end entity;
architecture cell of xor2 is begin y <= a xor b after TPD; end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity inv is generic (TPD : time := 1 ns); port (a : in std_logic; y : out std_logic); end entity;
architecture cell of inv is begin y <= not a after TPD; end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cells.all;

entity full_adder is
  port (a, b, cin : in std_logic; s, cout : out std_logic);
end entity;

architecture netlist of full_adder is
  signal n1, n2, n3, p : std_logic;
begin
  x1 : xor2 port map (a, b, p);
  x2 : xor2 port map (p, cin, s);
  g1 : nand2 port map (a, b, n1);
  g2 : nand2 port map (p, cin, n2);
  g3 : nand2 port map (n1, n2, cout);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cells.all;

entity ripple16 is
  port (a, b : in std_logic_vector(15 downto 0); cin : in std_logic;
        s : out std_logic_vector(15 downto 0); cout : out std_logic);
end entity;

architecture netlist of ripple16 is
  signal c : std_logic_vector(16 downto 0);
begin
  c(0) <= cin;
  bits : for i in 0 to 15 generate
    fa : entity work.full_adder port map (a(i), b(i), c(i), s(i), c(i + 1));
  end generate;
  cout <= c(16);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cells.all;

-- equality of two nibbles: xor per bit, then a nand/inv tree
entity eq4 is
  port (a, b : in std_logic_vector(3 downto 0); eq : out std_logic);
end entity;

architecture netlist of eq4 is
  signal d, nd : std_logic_vector(3 downto 0);
  signal n01, n23, a01, a23, neq : std_logic;
begin
  bits : for i in 0 to 3 generate
    x : xor2 generic map (TPD => 1 ns) port map (a(i), b(i), d(i));
    i1 : inv port map (d(i), nd(i));
  end generate;
  g01 : nand2 port map (nd(0), nd(1), n01);
  g23 : nand2 port map (nd(2), nd(3), n23);
  i01 : inv port map (n01, a01);
  i23 : inv port map (n23, a23);
  gf : nand2 port map (a01, a23, neq);
  io : inv port map (neq, eq);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, b, s : std_logic_vector(15 downto 0) := (others => '0');
  signal cin, cout : std_logic := '0';
  signal eq : std_logic;
  signal glitch_in, glitch_out : std_logic := '0';
  signal glitch_seen : natural := 0;
begin
  add : entity work.ripple16 port map (a, b, cin, s, cout);
  cmp : entity work.eq4 port map (a(3 downto 0), b(3 downto 0), eq);
  filt : entity work.inv generic map (TPD => 3 ns) port map (glitch_in, glitch_out);

  count : process (glitch_out)
  begin
    if glitch_out'event and now > 100 ns then
      glitch_seen <= glitch_seen + 1;
    end if;
  end process;

  process
    variable t0 : time;
    variable x, y : natural;
  begin
    wait for 100 ns;
    report "settled at rest: s " & to_hstring(s) & " eq " & std_logic'image(eq);
    -- worst case: a carry that ripples through all sixteen bits
    a <= x"FFFF";
    b <= x"0000";
    wait for 50 ns;
    t0 := now;
    cin <= '1';
    wait until cout = '1';
    report "carry rippled out after " & time'image(now - t0);
    wait on s for 100 ns;
    wait for 60 ns;
    assert s = x"0000" and cout = '1' severity error;
    for i in 1 to 6 loop
      x := (i * 9973) mod 65536;
      y := (i * 31337) mod 65536;
      a <= std_logic_vector(to_unsigned(x, 16));
      b <= std_logic_vector(to_unsigned(y, 16));
      cin <= '0';
      wait for 100 ns;
      assert unsigned(cout & s) = to_unsigned(x + y, 17) report "sum " & integer'image(i) severity error;
      assert (eq = '1') = (x mod 16 = y mod 16) severity error;
    end loop;
    b(3 downto 0) <= a(3 downto 0);
    wait for 20 ns;
    report "sum " & to_hstring(s) & " carry " & std_logic'image(cout) & ", low nibbles equal: " & std_logic'image(eq);
    -- a 2 ns pulse into a 3 ns inertial inverter is swallowed; a 5 ns one passes
    glitch_in <= '1', '0' after 2 ns;
    wait for 20 ns;
    glitch_in <= '1', '0' after 5 ns;
    wait for 20 ns;
    report "output transitions after the pulses: " & integer'image(glitch_seen);
    assert glitch_seen = 2 severity error;
    wait;
  end process;
end architecture;
