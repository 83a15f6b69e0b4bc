-- VHDL-93 style structural code: components declared in the architecture
-- and bound by default to the most recently analysed architecture (a
-- component listing fewer ports than the entity, whose extra input has a
-- default; ports in another order; a generic the component leaves out),
-- configuration specifications with `for all`, a named instance and
-- `others`, registers with `after` delays as legacy cores write them,
-- `wait until clk = '1'` processes and a `clk'event` in a sensitivity list.
library ieee;
use ieee.std_logic_1164.all;

entity dff_en is
  generic (TPD : time := 1 ns; RESET_VAL : std_logic := '0');
  port (clk : in std_logic; rst : in std_logic := '0'; en : in std_logic := '1';
        d : in std_logic; q : out std_logic);
end dff_en;

architecture behav of dff_en is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= RESET_VAL after TPD;
    elsif clk'event and clk = '1' then
      if en = '1' then
        q <= d after TPD;
      end if;
    end if;
  end process;
end behav;

architecture inverted of dff_en is
begin
  process
  begin
    wait until clk = '1';
    if en = '1' then
      q <= not d after TPD;
    end if;
  end process;
end inverted;

library ieee;
use ieee.std_logic_1164.all;

entity shift4 is
  port (clk, rst, sin : in std_logic; pout : out std_logic_vector(3 downto 0));
end shift4;

architecture structural of shift4 is
  component dff_en
    generic (TPD : time := 2 ns);
    port (d : in std_logic; clk : in std_logic; q : out std_logic; rst : in std_logic);
  end component;
  signal chain : std_logic_vector(4 downto 0);
begin
  chain(0) <= sin;
  stages : for i in 0 to 3 generate
    ff : dff_en port map (chain(i), clk, chain(i + 1), rst);
  end generate;
  pout <= chain(4 downto 1);
end structural;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture bench of tb is
  component shift4
    port (clk, rst, sin : in std_logic; pout : out std_logic_vector(3 downto 0));
  end component;
  component dff_en
    generic (TPD : time := 1 ns; RESET_VAL : std_logic := '0');
    port (clk : in std_logic; rst : in std_logic := '0'; en : in std_logic := '1';
          d : in std_logic; q : out std_logic);
  end component;
  for all : shift4 use entity work.shift4(structural);
  for inv : dff_en use entity work.dff_en(inverted);
  for others : dff_en use entity work.dff_en(behav) generic map (TPD => 3 ns, RESET_VAL => RESET_VAL);

  signal clk, rst, sin : std_logic := '0';
  signal pout : std_logic_vector(3 downto 0);
  signal qi, qs, en : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 10 ns when not stop;
  sr : shift4 port map (clk, rst, sin, pout);
  inv : dff_en port map (clk => clk, d => sin, q => qi);
  set1 : dff_en generic map (TPD => 0 ns, RESET_VAL => '1') port map (clk => clk, rst => rst, en => en, d => sin, q => qs);

  process
    variable t : time;
  begin
    rst <= '1';
    wait for 15 ns;
    assert qs = '1' report "reset value of set1 " & std_logic'image(qs) severity error;
    rst <= '0';
    sin <= '1';
    wait until clk'event and clk = '1';
    t := now;
    wait on pout;
    report "first stage changed " & time'image(now - t) & " after the edge: " & to_string(pout);
    sin <= '0';
    wait until clk = '1';
    sin <= '1';
    wait until clk = '1';
    wait until clk = '1';
    wait for 5 ns;
    report "shift register " & to_string(pout) & ", inverted flop " & std_logic'image(qi)
      & ", set1 " & std_logic'image(qs);
    assert pout = "1110" severity error;  -- inverting stages: no reset, not d
    en <= '1';
    wait until clk = '1';
    wait for 1 ns;
    assert qs = sin severity error;
    stop <= true;
    wait;
  end process;
end bench;
