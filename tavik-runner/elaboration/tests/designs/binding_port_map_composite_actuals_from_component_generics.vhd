-- Actuals of binding port maps, in a configuration specification and in a configuration declaration, that
-- compute scalar, bit-vector and string values from the component's generics and their defaults.
entity show is
  generic (G : integer := 0);
  port (n : in integer; v : in bit_vector(3 downto 0); t : in string(1 to 3); o : out integer);
end entity;
architecture a of show is
begin
  process begin
    wait for 0 ns;
    report "n=" & integer'image(n) & " v=" & to_string(v) & " t=" & t;
    o <= n;
    wait;
  end process;
end architecture;
entity top is end entity;
architecture rtl of top is
  component showc is
    generic (K : integer; PAT : bit_vector(3 downto 0) := "1010"; TAG : string := "abc");
    port (o : out integer);
  end component;
  for u1 : showc use entity work.show(a) generic map (G => K)
    port map (n => K * 2 + 1, v => PAT, t => TAG, o => o);
  signal o1, o2 : integer;
begin
  u1 : showc generic map (K => 4) port map (o1);
  u2 : showc generic map (K => 9, PAT => "0110", TAG => "xyz") port map (o2);
  process begin
    wait for 1 ns;
    report "o1=" & integer'image(o1) & " o2=" & integer'image(o2);
    wait;
  end process;
end architecture;
configuration tb of top is
  for rtl
    for u2 : showc use entity work.show(a) generic map (G => K)
      port map (n => -K, v => not PAT, t => TAG(3) & TAG(2) & TAG(1), o => o);
    end for;
  end for;
end configuration;
