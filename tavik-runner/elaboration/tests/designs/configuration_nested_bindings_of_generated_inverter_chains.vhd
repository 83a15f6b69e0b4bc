-- A configuration that binds the generated inverters of two instances of one architecture differently, per generate index.
entity inv is
  generic (tpd : time := 1 ns);
  port (a : in bit; y : out bit);
end;
architecture beh of inv is begin y <= not a after tpd; end;
architecture slow of inv is begin y <= not a after tpd * 5; end;
entity pair is
  generic (n : natural := 2);
  port (a : in bit; y : out bit);
end;
architecture str of pair is
  component inv_c
    generic (tpd : time := 1 ns);
    port (a : in bit; y : out bit);
  end component;
  signal m : bit_vector(0 to n);
begin
  m(0) <= a;
  chain : for i in 0 to n - 1 generate
    u : inv_c port map (m(i), m(i + 1));
  end generate;
  y <= m(n);
end;
entity pairs_top is end;
architecture top of pairs_top is
  component pair_c
    generic (n : natural := 2);
    port (a : in bit; y : out bit);
  end component;
  signal a, y1, y2 : bit;
begin
  p1 : pair_c generic map (2) port map (a, y1);
  p2 : pair_c generic map (3) port map (a, y2);
  a <= '1' after 10 ns, '0' after 50 ns;
  process (y1, y2) begin
    report time'image(now) & " y1=" & bit'image(y1) & " y2=" & bit'image(y2);
  end process;
end;
configuration tb of pairs_top is
  for top
    for p1 : pair_c
      use entity work.pair(str);
      for str
        for chain
          for u : inv_c use entity work.inv(beh) generic map (tpd => 2 ns); end for;
        end for;
      end for;
    end for;
    for p2 : pair_c
      use entity work.pair(str) generic map (n => 3);
      for str
        for chain(0)
          for u : inv_c use entity work.inv(slow); end for;
        end for;
        for chain(1 to 2)
          for all : inv_c use entity work.inv(beh) generic map (tpd => 3 ns); end for;
        end for;
      end for;
    end for;
  end for;
end;
