-- Names printed from component instances bound by default, by a configuration specification and by a
-- configuration declaration, two levels deep.
entity cell is
  generic (tag : string := "cell");
  port (d : in bit);
end entity;

architecture plain of cell is
begin
  show : process
  begin
    report tag & " plain " & d'path_name & " " & d'instance_name;
    report tag & " plain " & show'instance_name & " " & plain'simple_name & " " & cell'simple_name;
    wait;
  end process;
end architecture;

architecture fancy of cell is
  signal inner : bit;
begin
  show : process
  begin
    report tag & " fancy " & inner'path_name & " " & inner'instance_name;
    report tag & " fancy " & tag'path_name & " " & d'simple_name;
    wait;
  end process;
end architecture;

entity wrap is
  port (d : in bit);
end entity;

architecture rtl of wrap is
  component cell is
    generic (tag : string := "cell");
    port (d : in bit);
  end component;
  for second : cell use entity work.cell(fancy);
begin
  first : cell generic map (tag => "first") port map (d => d);
  second : cell generic map (tag => "second") port map (d => d);
  third : cell generic map (tag => "third") port map (d => d);
end architecture;

configuration wrap_cfg of wrap is
  for rtl
    for first : cell
      use entity work.cell(plain);
    end for;
    for third : cell
      use entity work.cell(fancy);
    end for;
  end for;
end configuration;

entity tb is
end entity;

architecture bench of tb is
  component wrap is
    port (d : in bit);
  end component;
  signal line_s : bit;
  for w2 : wrap use configuration work.wrap_cfg;
begin
  w1 : wrap port map (d => line_s);
  w2 : wrap port map (d => line_s);
  direct : entity work.cell(fancy) generic map (tag => "direct") port map (d => line_s);
end architecture;
