library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity stage is
  generic (GAIN : integer := 1; OFFSET : integer := 0);
  port (x : in integer; y : out integer := 0);
end entity;
architecture lin of stage is
begin
  y <= x * GAIN + OFFSET;
end architecture;
architecture sq of stage is
begin
  y <= x * x * GAIN + OFFSET;
end architecture;

entity chain is
  generic (N : positive := 3);
  port (x : in integer; y : out integer := 0);
end entity;
architecture str of chain is
  component stage is
    generic (GAIN : integer := 1; OFFSET : integer := 0);
    port (x : in integer; y : out integer := 0);
  end component;
  type iv is array (0 to N) of integer;
  signal t : iv := (others => 0);
begin
  t(0) <= x;
  g : for i in 0 to N - 1 generate
    k : if ev: i mod 2 = 0 generate
      u : stage generic map (GAIN => 2) port map (t(i), t(i + 1));
    else od: generate
      u : stage port map (x => t(i), y => t(i + 1));
    end generate;
  end generate;
  y <= t(N);
end architecture;

configuration chain_cfg of chain is
  for str
    for g(0)
      for k(ev)
        for u : stage use entity work.stage(sq) generic map (GAIN => 1, OFFSET => 1); end for;
      end for;
    end for;
    for g(1 to 3)
      for k(ev)
        for all : stage use entity work.stage(lin) generic map (OFFSET => -1); end for;
      end for;
      for k(od)
        for others : stage use entity work.stage(lin) generic map (GAIN => 3); end for;
      end for;
    end for;
  end for;
end configuration;

entity top is
  port (x : in integer; y1, y2 : out integer);
end entity;
architecture str of top is
  component chain is
    generic (N : positive := 3);
    port (x : in integer; y : out integer := 0);
  end component;
  for c1 : chain use configuration work.chain_cfg generic map (N => 4);
begin
  c1 : chain port map (x, y1);
  c2 : chain generic map (N => 2) port map (x, y2);
end architecture;

configuration top_cfg of top is
  for str
    for c2 : chain
      use entity work.chain(str);
      for str
        for g(1)
          for k(od)
            for u : stage use entity work.stage(sq); end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;

entity tb is end entity;
architecture sim of tb is
  signal x, y1, y2 : integer := 0;
  component top is
    port (x : in integer; y1, y2 : out integer);
  end component;
begin
  dut : configuration work.top_cfg port map (x, y1, y2);
  process
    variable s1, s2 : integer := 0;
  begin
    for i in -5 to 5 loop
      x <= i;
      wait for 1 ns;
      report "x=" & integer'image(i) & " y1=" & integer'image(y1) & " y2=" & integer'image(y2);
      s1 := s1 + y1; s2 := s2 + y2;
    end loop;
    report "sums " & integer'image(s1) & " " & integer'image(s2);
    wait;
  end process;
end architecture;
