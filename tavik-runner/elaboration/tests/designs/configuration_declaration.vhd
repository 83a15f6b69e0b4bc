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

entity inner is
  port (x : in integer; y1, y2, y3 : out integer := 0);
end entity inner;

architecture structure of inner is
  component stage is
    port (a : in integer; y : out integer := 0);
  end component stage;
begin
  u1 : stage port map (x, y1);
  b : block
  begin
    u2 : stage port map (x, y2);
  end block b;
  u3 : stage port map (x, y3);
end architecture structure;

configuration triple_stage of stage is
  for triple
  end for;
end configuration triple_stage;

configuration inner_cfg of inner is
  for structure
    for u1 : stage
      use entity work.stage(triple);
    end for;
    for b
      for all : stage
        use configuration work.triple_stage;
      end for;
    end for;
    for others : stage
      use entity work.stage(double);
    end for;
  end for;
end configuration inner_cfg;

entity tb is
end entity tb;

architecture sim of tb is
  signal x : integer := 5;
  signal y1, y2, y3, z : integer := 0;
begin
  u : configuration work.inner_cfg port map (x => x, y1 => y1, y2 => y2, y3 => y3);
  plain : entity work.inner port map (x => x, y1 => z);

  checker : process
  begin
    wait for 1 ns;
    report "y1 = " & integer'image(y1) & ", y2 = " & integer'image(y2) & ", y3 = " & integer'image(y3) &
      ", z = " & integer'image(z);
    wait;
  end process;
end architecture sim;
