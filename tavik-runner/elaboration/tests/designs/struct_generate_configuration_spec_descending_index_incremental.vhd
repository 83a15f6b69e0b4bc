entity leafx is
  generic (k : integer := 0);
  port (o : out integer);
end entity;
architecture one of leafx is
begin
  o <= k + 1000;
end architecture;
architecture two of leafx is
begin
  o <= k + 2000;
end architecture;
architecture three of leafx is
begin
  o <= k + 3000;
end architecture;

entity tb_top is
end entity;
architecture s of tb_top is
  component leafx is
    generic (k : integer := 0);
    port (o : out integer);
  end component;
  signal r : integer_vector(7 downto 0);
begin
  g : for i in 7 downto 0 generate
    for all : leafx use entity work.leafx(two);
  begin
    u : leafx generic map (k => i) port map (o => r(i));
  end generate;
  process begin
    wait for 1 ns;
    for i in r'range loop
      report "r(" & integer'image(i) & ")=" & integer'image(r(i));
    end loop;
    wait;
  end process;
end architecture;

configuration tb of tb_top is
  for s
    for g(6 downto 4)
      for u : leafx generic map (k => -1); end for;
    end for;
    for g(1)
      for u : leafx generic map (k => 100); end for;
    end for;
  end for;
end configuration;
