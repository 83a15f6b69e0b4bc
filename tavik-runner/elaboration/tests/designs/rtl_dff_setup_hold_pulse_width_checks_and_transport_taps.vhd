library ieee;
use ieee.std_logic_1164.all;

entity dff_checked is
  generic (
    T_SETUP : time := 2 ns;
    T_HOLD  : time := 1 ns;
    T_CQ    : time := 3 ns;
    T_PW    : time := 4 ns);
  port (clk, d : in std_logic; q : out std_logic);
end entity;

architecture behav of dff_checked is
  signal q_int : std_logic := 'U';
begin
  q <= q_int after T_CQ;

  process (clk)
  begin
    if rising_edge(clk) then
      q_int <= d;
      assert d'stable(T_SETUP)
        report "setup violation: d changed " & time'image(d'last_event) & " before clk"
        severity warning;
    end if;
  end process;

  hold : process (d)
  begin
    if d'event and clk = '1' then
      assert clk'last_event >= T_HOLD
        report "hold violation: " & time'image(clk'last_event) severity warning;
    end if;
  end process;

  pulse : process (clk)
    variable rise : time := -1 ns;
  begin
    if clk'event and clk = '1' then
      rise := now;
    elsif clk'event and clk = '0' and rise >= 0 ns then
      assert now - rise >= T_PW
        report "pulse too short: " & time'image(now - rise) severity error;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, d, q : std_logic := '0';
  signal line_in, line_out, inertial_out : std_logic := '0';
  signal d_del : std_logic;
  signal chain : std_logic_vector(0 to 3) := (others => '0');
begin
  dut : entity work.dff_checked port map (clk, d, q);

  -- delay lines
  line_out <= transport line_in after 7 ns;
  inertial_out <= line_in after 7 ns;
  d_del <= d'delayed(5 ns);
  chain(0) <= line_in;
  taps : for i in 1 to 3 generate
    chain(i) <= transport chain(i - 1) after 2 ns;
  end generate;

  clocks : process
  begin
    for i in 1 to 6 loop
      clk <= '1'; wait for 5 ns;
      clk <= '0'; wait for 5 ns;
    end loop;
    clk <= '1'; wait for 2 ns;  -- a short pulse
    clk <= '0'; wait for 8 ns;
    wait;
  end process;

  data : process
  begin
    wait for 3 ns;  d <= '1';   -- well before the edge at 10 ns
    wait for 8 ns;  d <= '0';   -- 1 ns after the edge at 10 ns: hold is met exactly
    wait for 8.5 ns; d <= '1';  -- 0.5 ns before 20 ns: setup violation
    wait for 0.8 ns; d <= '0';  -- 0.3 ns after 20 ns: hold violation
    wait;
  end process;

  pulses : process
  begin
    line_in <= '1' after 1 ns, '0' after 4 ns, '1' after 20 ns, '0' after 30 ns;
    wait;
  end process;

  watch : process (line_out, inertial_out, chain(3), d_del, q)
  begin
    report "t=" & time'image(now) & " transport=" & std_logic'image(line_out)
      & " inertial=" & std_logic'image(inertial_out)
      & " tap3=" & std_logic'image(chain(3))
      & " d_del=" & std_logic'image(d_del)
      & " q=" & std_logic'image(q);
  end process;
end architecture;
