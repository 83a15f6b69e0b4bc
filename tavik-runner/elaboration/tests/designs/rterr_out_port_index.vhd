entity demux is
  port (sel : in integer; o : out bit_vector(3 downto 0));
end entity demux;

architecture rtl of demux is
begin
  process (sel)
  begin
    o <= (others => '0');
    o(sel) <= '1';
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  signal sel : integer := 0;
  signal o : bit_vector(3 downto 0);
begin
  u : entity work.demux port map (sel, o);

  process
  begin
    for k in 2 to 5 loop
      sel <= k;
      wait for 1 ns;
      report "o = " & to_string(o);
    end loop;
    wait;
  end process;
end architecture sim;
