-- A gate-level flip-flop model as old libraries ship it: time generics for
-- the output delay, inputs with defaults left open in named and positional
-- maps, an initial value from a generic; then cnt + '1', sll and rol on a
-- std_logic_vector, and a pulse shorter than an inertial delay.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity dff_rs is
  generic (tpd : time := 2 ns; INIT : std_logic := '0');
  port (d, clk, set, rst : in std_logic := '0';
        q, qn : out std_logic);
end dff_rs;

architecture behav of dff_rs is
  signal qi : std_logic := INIT;
begin
  process (clk, set, rst)
  begin
    if rst = '1' then
      qi <= '0';
    elsif set = '1' then
      qi <= '1';
    elsif clk'event and clk = '1' then
      qi <= d;
    end if;
  end process;
  q <= qi after tpd;
  qn <= not qi after tpd;
end behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  component dff_rs
    generic (tpd : time := 2 ns; INIT : std_logic := '0');
    port (d, clk, set, rst : in std_logic := '0';
          q, qn : out std_logic);
  end component;
  signal clk, d, rst : std_logic := '0';
  signal q1, q2, qn2 : std_logic;
  signal cnt : std_logic_vector(3 downto 0) := "0110";
  signal pulse : std_logic := '0';
  signal filtered, passed : std_logic := '0';
begin
  u1 : dff_rs port map (d => d, clk => clk, set => open, rst => rst, q => q1, qn => open);
  u2 : dff_rs generic map (tpd => 500 ps, INIT => '1') port map (d, clk, open, open, q2, qn2);
  filtered <= pulse after 3 ns;
  passed <= transport pulse after 3 ns;

  process
  begin
    wait for 1 ns;
    report "initial q1 " & std_logic'image(q1) & " q2 " & std_logic'image(q2) & " qn2 " & std_logic'image(qn2);
    d <= '1';
    clk <= '1';
    wait for 600 ps;
    report "600 ps after edge: q1 " & std_logic'image(q1) & " q2 " & std_logic'image(q2);
    wait for 2 ns;
    report "2.6 ns after edge: q1 " & std_logic'image(q1);
    cnt <= cnt + '1';
    wait for 0 ns;
    report "cnt + '1' = " & integer'image(conv_integer(cnt)) & ", sll 1 = "
      & integer'image(conv_integer(cnt sll 1)) & ", rol 2 = " & integer'image(conv_integer(cnt rol 2));
    pulse <= '1', '0' after 1 ns;
    wait for 5 ns;
    report "1 ns pulse: inertial copy " & std_logic'image(filtered) & ", last event "
      & time'image(filtered'last_event) & "; transport copy's last event " & time'image(passed'last_event) & " ago";
    wait;
  end process;
end bench;
