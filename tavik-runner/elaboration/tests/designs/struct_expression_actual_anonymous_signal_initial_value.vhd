entity sel is
  port (idx : in natural; v : out bit_vector(1 to 4));
end entity;
architecture a of sel is
begin
  process (idx) begin
    report "idx=" & integer'image(idx);
    v <= (others => '0');
    v(idx) <= '1';
  end process;
end architecture;
entity tb is
end entity;
architecture t of tb is
  signal x : natural := 3;
  signal v : bit_vector(1 to 4);
begin
  u : entity work.sel port map (idx => x - 1, v => v);
  process begin
    wait for 1 ns;
    report "v=" & to_string(v);
    wait;
  end process;
end architecture;
