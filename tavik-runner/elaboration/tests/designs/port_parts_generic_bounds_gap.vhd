-- Parts of an out port whose bounds come from a generic must cover the whole port.
entity sub is
  generic (n : natural);
  port (q : out bit_vector(n - 1 downto 0));
end;
architecture a of sub is
begin
  q <= (others => '1');
end;
entity tb is end;
architecture a of tb is
  signal a, b : bit_vector(1 downto 0);
begin
  u : entity work.sub generic map (n => 5) port map (q(1 downto 0) => a, q(3 downto 2) => b);
end;
