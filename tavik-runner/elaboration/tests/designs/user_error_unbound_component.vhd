-- A component without a matching entity: a warning, and the rest of the design runs.
entity tb is
end entity tb;

architecture sim of tb is
  component missing_block is
    port (x : in bit; y : out bit);
  end component missing_block;
  signal a, b : bit;
begin
  u_missing : component missing_block port map (x => a, y => b);
  process
  begin
    a <= '1';
    wait for 1 ns;
    report "b = " & bit'image(b);
    wait;
  end process;
end architecture sim;
