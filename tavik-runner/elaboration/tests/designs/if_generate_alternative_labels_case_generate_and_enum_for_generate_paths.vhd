entity cell is
  generic (n : integer);
end;
architecture a of cell is
  signal s : bit;
begin
  process begin
    report "cell " & integer'image(n) & ": " & s'path_name & " | " & s'instance_name & " | " & cell'path_name;
    wait;
  end process;
end;
entity tb is end;
architecture top of tb is
  constant mode : integer := 2;
  type kind_t is (small, big);
  constant kind : kind_t := big;
begin
  g1 : if a1 : mode = 1 generate
    u : entity work.cell generic map (1);
  elsif a2 : mode = 2 generate
    signal q : bit;
  begin
    u : entity work.cell generic map (2);
    process begin report "a2 " & q'path_name & " " & g1'path_name; wait; end process;
  end a2;
  else a3 : generate
    u : entity work.cell generic map (3);
  end generate g1;
  g2 : case kind generate
    when c_small : small =>
      u : entity work.cell generic map (10);
    when c_big : big =>
      g3 : for i in 2 downto 1 generate
        u : entity work.cell generic map (20 + i);
      end generate;
  end generate g2;
  g4 : for k in kind_t generate
    constant c : integer := kind_t'pos(k);
  begin
    u : entity work.cell generic map (100 + c);
  end generate;
end;
