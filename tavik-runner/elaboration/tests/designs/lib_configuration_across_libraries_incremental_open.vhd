library cl;
entity top is end entity;
architecture sim of top is
  component chain is
    generic (N : positive := 3);
    port (i : in integer; o : out integer);
  end component;
  component cell is
    generic (K : integer := 1; TAG : string := "c");
    port (i : in integer; o : out integer);
  end component;
  signal a, b, c, d : integer := 0;
  for u2 : cell use entity cl.gen_cell(mul);
begin
  u1 : chain generic map (N => 4) port map (a, b);
  u2 : cell generic map (K => 5) port map (a, c);
  u3 : cell port map (a, d);
  process
  begin
    a <= 2;
    wait for 1 ns;
    report "b=" & integer'image(b) & " c=" & integer'image(c) & " d=" & integer'image(d);
    wait;
  end process;
end architecture;

configuration tb of top is
  for sim
    for u1 : chain use configuration cl.chain_mixed; end for;
    for u2 : cell generic map (K => 7, TAG => "incremental"); end for;
    for u3 : cell use open; end for;
  end for;
end configuration;
