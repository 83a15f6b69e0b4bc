entity stage is
  port (a : in integer; y : out integer := 0);
end entity stage;

architecture double of stage is
begin
  y <= a * 2;
end architecture double;

architecture triple of stage is
begin
  y <= a * 3;
end architecture triple;

entity tb is
end entity tb;

architecture sim of tb is
  component stage is
    port (a : in integer; y : out integer := 0);
  end component stage;
  component spare is
    port (a : in integer);
  end component spare;
  signal x : integer := 5;
  signal y1, y2, y3 : integer := 0;
  for u1 : stage use entity work.stage(double);
  for others : stage use entity work.stage(triple) port map (a => a, y => y);
  for all : spare use open;
begin
  u1 : stage port map (x, y1);
  u2 : stage port map (x, y2);
  u3 : stage port map (a => y2, y => y3);
  u4 : spare port map (a => x);

  checker : process
  begin
    wait for 1 ns;
    report "y1 = " & integer'image(y1) & ", y2 = " & integer'image(y2) & ", y3 = " & integer'image(y3);
    wait;
  end process;
end architecture sim;
