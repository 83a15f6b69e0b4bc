-- Each leaf cell of a generated array of nested components reports its 'path_name and 'instance_name
-- (and those of a signal and a process of its own) so that a log can name the failing lane; the
-- lanes come from a for-generate around an if-generate with alternatives.
entity leaf is
  generic (lane : natural);
  port (x : in bit);
end entity;

architecture rtl of leaf is
  signal local_s : bit;
begin
  tell : process
    variable v : natural;
  begin
    report "lane " & integer'image(lane) & " path " & leaf'path_name;
    report "lane " & integer'image(lane) & " inst " & leaf'instance_name;
    report "signal " & local_s'path_name & " / " & local_s'instance_name;
    report "var " & v'path_name;
    wait;
  end process;
end architecture;

entity mid is
  generic (lane : natural);
  port (x : in bit);
end entity;

architecture rtl of mid is
  component leaf is
    generic (lane : natural);
    port (x : in bit);
  end component;
begin
  kind : if lane mod 2 = 0 generate
    even_cell : leaf generic map (lane) port map (x);
  elsif odd : lane = 1 generate
    one_cell : leaf generic map (lane) port map (x);
  else other : generate
    inner : block is
    begin
      deep_cell : entity work.leaf generic map (lane) port map (x);
    end block;
  end generate;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  signal x : bit;
begin
  lanes : for i in 0 to 3 generate
    m : entity work.mid generic map (lane => i) port map (x);
  end generate;
  top_report : process
  begin
    report "top " & tb'path_name & " " & x'instance_name;
    wait;
  end process;
end architecture;
