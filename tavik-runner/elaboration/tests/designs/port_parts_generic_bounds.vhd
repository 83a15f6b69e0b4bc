-- Parts of ports whose bounds come from generics, covering the whole ports.
entity sub is
  generic (n : natural);
  port (p : in bit_vector(n - 1 downto 0); q : out bit_vector(n - 1 downto 0));
end;
architecture a of sub is
begin
  q <= not p;
end;
entity tb is end;
architecture a of tb is
  signal a, b : bit_vector(1 downto 0) := "10";
  signal c : bit_vector(3 downto 0);
begin
  u : entity work.sub generic map (n => 4) port map (p(1 downto 0) => a, p(3 downto 2) => "01",
                                                     q(3) => b(1), q(2 downto 0) => c(2 downto 0));
  process begin
    wait for 1 ns;
    report to_string(b) & " " & to_string(c);
    wait;
  end process;
end;
