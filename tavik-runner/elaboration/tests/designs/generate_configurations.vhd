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

entity row is
end entity row;

architecture structure of row is
  component stage is
    port (a : in integer; y : out integer := 0);
  end component stage;
begin
  g : for i in 1 to 3 generate
    signal s : integer;
  begin
    u : stage port map (i, s);

    process
    begin
      for k in 1 to i loop
        wait for 1 ns;
      end loop;
      report "i = " & integer'image(i) & ", s = " & integer'image(s);
      wait;
    end process;
  end generate g;
end architecture structure;

configuration row_cfg of row is
  for structure
    for g(1 to 2)
      for u : stage
        use entity work.stage(double);
      end for;
    end for;
    for g(3)
      for u : stage
        use entity work.stage(triple);
      end for;
    end for;
  end for;
end configuration row_cfg;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u : configuration work.row_cfg;
end architecture sim;
