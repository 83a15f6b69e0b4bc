-- The actual of a vector generic whose length differs from the length of its subtype fails at elaboration.
entity leaf is
  generic (N : natural; W : bit_vector(N - 1 downto 0));
end entity leaf;

architecture a of leaf is
begin
  process
  begin
    report to_string(W);
    wait;
  end process;
end architecture a;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u : entity work.leaf generic map (N => 2, W => "011");
end architecture sim;
