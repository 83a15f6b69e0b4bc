entity adder is
  generic (k : integer := 1; tag : string := "add");
  port (a : in integer; y : out integer);
end entity adder;

architecture plain of adder is
begin
  y <= a + k;
  process
  begin
    report tag & " plain k=" & integer'image(k) & " at " & adder'path_name;
    wait;
  end process;
end architecture plain;

architecture twice of adder is
begin
  y <= a + 2 * k;
  process
  begin
    report tag & " twice k=" & integer'image(k) & " at " & twice'path_name;
    wait;
  end process;
end architecture twice;

entity bench is
end entity bench;

architecture sim of bench is
  component add_comp is
    generic (kk : integer := 0);
    port (x : in integer; z : out integer);
  end component add_comp;
  signal s0, s1, s2, s3 : integer := 0;
begin
  u1 : add_comp generic map (kk => 5) port map (x => s0, z => s1);
  u2 : add_comp port map (x => s1, z => s2);
  u3 : add_comp generic map (kk => 7) port map (x => s2, z => s3);
  process
  begin
    s0 <= 100;
    wait for 1 ns;
    report "chain " & integer'image(s1) & " " & integer'image(s2) & " " & integer'image(s3);
    wait;
  end process;
end architecture sim;

configuration cfg of bench is
  for sim
    for u1 : add_comp
      use entity work.adder(plain) generic map (k => kk, tag => "first") port map (a => x, y => z);
    end for;
    for others : add_comp
      use entity work.adder(twice) generic map (k => kk + 1) port map (a => x, y => z);
    end for;
  end for;
end configuration cfg;

entity tb is
end entity tb;

architecture top of tb is
begin
  u : configuration work.cfg;
end architecture top;
