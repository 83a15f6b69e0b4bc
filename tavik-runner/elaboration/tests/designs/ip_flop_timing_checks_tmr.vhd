-- A flip-flop model with setup and hold checks built from 'last_event and
-- 'stable, a clock-to-output delay generic, and a triple-redundant register
-- whose majority voter flags a disagreeing copy; the bench injects faults
-- with force and release on the copies' inputs.
library ieee;
use ieee.std_logic_1164.all;

entity checked_dff is
  generic (T_SETUP, T_HOLD, T_CQ : time; NAME : string);
  port (clk, d : in std_logic; q : out std_logic := '0');
end entity;

architecture model of checked_dff is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if d'last_event < T_SETUP then
        report NAME & ": setup violation, data changed " & time'image(d'last_event)
          & " before the edge" severity warning;
      end if;
      q <= d after T_CQ;
    end if;
  end process;

  hold : process (d)
  begin
    if now > 0 ns and clk = '1' and clk'last_event < T_HOLD then
      report NAME & ": hold violation, data changed " & time'image(clk'last_event)
        & " after the edge" severity warning;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tmr_reg is
  generic (W : positive);
  port (
    clk : in std_logic;
    d0, d1, d2 : in std_logic_vector(W - 1 downto 0);
    q : out std_logic_vector(W - 1 downto 0);
    disagree : out std_logic_vector(0 to 2));
end entity;

architecture rtl of tmr_reg is
  type copies_t is array (0 to 2) of std_logic_vector(W - 1 downto 0);
  signal r : copies_t := (others => (others => '0'));
  signal voted : std_logic_vector(W - 1 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= (d0, d1, d2);
    end if;
  end process;
  voted <= (r(0) and r(1)) or (r(1) and r(2)) or (r(0) and r(2));
  q <= voted;
  flags : for i in 0 to 2 generate
    disagree(i) <= '1' when r(i) /= voted else '0';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal d, q : std_logic := '0';
  signal value : std_logic_vector(7 downto 0) := x"00";
  signal c0, c1, c2 : std_logic_vector(7 downto 0);
  signal voted : std_logic_vector(7 downto 0);
  signal disagree : std_logic_vector(0 to 2);
  signal running : boolean := true;
begin
  clk <= not clk after 10 ns when running;

  ff : entity work.checked_dff
    generic map (T_SETUP => 3 ns, T_HOLD => 2 ns, T_CQ => 1500 ps, NAME => "ff0")
    port map (clk, d, q);

  c0 <= value;
  c1 <= value;
  c2 <= value;
  tmr : entity work.tmr_reg generic map (W => 8) port map (clk, c0, c1, c2, voted, disagree);

  timing : process
  begin
    wait until falling_edge(clk);
    d <= '1';                 -- well inside the window
    wait until rising_edge(clk);
    wait for 2 ns;
    report "q after clock-to-out " & std_logic'image(q) & " at " & time'image(now);
    wait until rising_edge(clk);
    wait for 1 ns;            -- inside the hold window
    d <= '0';
    wait until clk = '0';
    wait for 8 ns;            -- 2 ns before the edge: setup violation
    d <= '1';
    wait until rising_edge(clk);
    wait;
  end process;

  faults : process
  begin
    for i in 1 to 3 loop
      wait until falling_edge(clk);
      value <= std_logic_vector(to_unsigned(i * 37, 8));
    end loop;
    wait until falling_edge(clk);
    c1 <= force x"FF";
    wait until falling_edge(clk);
    report "copy 1 forced: voted " & to_hstring(voted) & ", disagree " & to_string(disagree);
    c2 <= force x"00";
    wait until falling_edge(clk);
    report "copies 1 and 2 forced apart: voted " & to_hstring(voted) & ", disagree "
      & to_string(disagree);
    c1 <= release;
    c2 <= release;
    wait until falling_edge(clk);
    report "released: voted " & to_hstring(voted) & ", disagree " & to_string(disagree);
    running <= false;
    wait;
  end process;
end architecture;
