-- Signal assignments whose one waveform element names a whole vector signal or a static slice of one,
-- scheduled from the signals' values element by element: directions, slices on either side, delays and
-- reject limits, ports, resolved and record targets, element types other than std_logic.
library ieee;
use ieee.std_logic_1164.all;
entity stage is
  port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0);
        wide : in std_logic_vector; wide_q : out std_logic_vector);
end entity stage;
architecture rtl of stage is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= d;
      wide_q <= wide;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  type int_vector is array (natural range <>) of integer;
  type real_vector is array (natural range <>) of real;
  type pair is record
    tag : natural;
    bits : std_logic_vector(3 downto 0);
  end record pair;
  signal d : std_logic_vector(7 downto 0) := "10010110";
  signal a : std_logic_vector(0 to 7) := (others => '0');
  signal s : std_logic_vector(7 downto 0) := (others => '0');
  signal u : std_ulogic_vector(3 downto 0) := "01XZ";
  signal r : std_logic_vector(3 downto 0);
  signal p : pair := (0, "0000");
  signal ints : int_vector(1 to 3) := (7, -8, 9);
  signal ints_q : int_vector(3 downto 1) := (0, 0, 0);
  signal reals : real_vector(0 to 1) := (1.5, -2.25);
  signal reals_q : real_vector(0 to 1) := (0.0, 0.0);
  type chain is array (0 to 3) of std_logic_vector(3 downto 0);
  signal links : chain := ("0001", "0000", "0000", "0000");
  signal wides : std_logic_vector(5 downto 0) := "101100";
  signal wides_q : std_logic_vector(5 downto 0) := (others => '0');
  signal clk : std_logic := '0';
begin
  process is
  begin
    a <= d;
    s(3 downto 0) <= d(7 downto 4);
    r <= u;
    p.bits <= d(3 downto 0);
    ints_q <= ints;
    reals_q <= reals;
    wait for 1 ns;
    report "copied " & to_string(a) & " " & to_string(s) & " " & to_string(r) & " " & to_string(p.bits);
    report "words " & integer'image(ints_q(3)) & " " & integer'image(ints_q(1)) & " " &
      real'image(reals_q(1));
    s <= s;
    wait for 1 ns;
    report "same " & to_string(s);
    s <= transport d after 2 ns;
    d <= "01010101";
    wait for 1 ns;
    report "pending " & to_string(s) & " d " & to_string(d);
    wait for 1 ns;
    report "matured " & to_string(s);
    -- An inertial assignment removes the one before it; a reject limit keeps an earlier one of another value.
    s <= d after 3 ns;
    wait for 1 ns;
    s <= a after 3 ns;
    wait for 4 ns;
    report "inertial " & to_string(s);
    s(7 downto 4) <= d(3 downto 0) after 3 ns;
    wait for 1 ns;
    s(7 downto 4) <= reject 1 ns inertial a(4 to 7) after 3 ns;
    wait for 4 ns;
    report "rejected " & to_string(s);
    wait;
  end process;

  -- A second driver of r: the resolved value of both.
  r <= "0011";

  process (s) is
  begin
    report "s " & to_string(s) & " at " & time'image(now);
  end process;

  clocking : process is
  begin
    for cycle in 1 to 4 loop
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
    end loop;
    report "links " & to_string(links(0)) & " " & to_string(links(1)) & " " & to_string(links(2)) & " " &
      to_string(links(3)) & " wide " & to_string(wides_q);
    wait;
  end process;

  stages : for k in 0 to 2 generate
    cell : entity work.stage
      port map (clk => clk, d => links(k), q => links(k + 1), wide => wides(2 * k + 1 downto 2 * k),
                wide_q => wides_q(5 - 2 * k downto 4 - 2 * k));
  end generate;
end architecture test;
