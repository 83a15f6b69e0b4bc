library ieee;
use ieee.std_logic_1164.all;

entity clock_gen is
  generic (PERIOD : time := 10 ns; DUTY : real := 0.5; NAME : string := "clk"; ENABLED : boolean := true; COUNT : natural := 2);
  port (clk : out std_logic := '0');
end entity;

architecture simple of clock_gen is
begin
  process
  begin
    report NAME & " simple period " & time'image(PERIOD) & " duty " & real'image(DUTY) & " enabled " & boolean'image(ENABLED);
    if ENABLED then
      for i in 1 to COUNT loop
        clk <= '1';
        wait for PERIOD * DUTY;
        clk <= '0';
        wait for PERIOD * (1.0 - DUTY);
      end loop;
    end if;
    wait;
  end process;
end architecture;

architecture jittery of clock_gen is
begin
  process
    variable skew : time := 0 ns;
  begin
    report NAME & " jittery period " & time'image(PERIOD);
    for i in 1 to COUNT loop
      clk <= '1';
      wait for PERIOD / 2 + skew;
      clk <= '0';
      wait for PERIOD / 2 - skew;
      skew := skew + 1 ns;
    end loop;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity clock_bench is
end entity;

architecture sim of clock_bench is
  component clock_gen is
    generic (PERIOD : time := 10 ns; DUTY : real := 0.5; NAME : string := "clk"; ENABLED : boolean := true; COUNT : natural := 2);
    port (clk : out std_logic := '0');
  end component;
  signal a, b, c : std_logic;
begin
  gen_a : clock_gen port map (a);
  gen_b : clock_gen port map (b);
  gen_c : clock_gen generic map (NAME => "from_map") port map (c);

  edges : process (a, b, c)
  begin
    if a'event and a = '1' then
      report "a rises at " & time'image(now);
    end if;
    if b'event and b = '1' then
      report "b rises at " & time'image(now) & " high for " & time'image(b'last_event);
    end if;
    if c'event and c = '0' then
      report "c falls at " & time'image(now);
    end if;
  end process;
end architecture;

configuration tb of clock_bench is
  for sim
    for gen_a : clock_gen
      use entity work.clock_gen(simple) generic map (PERIOD => 8 ns, DUTY => 0.25, NAME => "fast", COUNT => 3);
    end for;
    for gen_b : clock_gen
      use entity work.clock_gen(jittery) generic map (PERIOD => 20 ns, NAME => "jitter");
    end for;
    for gen_c : clock_gen
      use entity work.clock_gen(simple) generic map (ENABLED => false, NAME => NAME);
    end for;
  end for;
end configuration;
