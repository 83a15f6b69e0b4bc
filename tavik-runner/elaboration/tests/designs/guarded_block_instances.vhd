entity reg is port (clk : in bit; d : in integer; q : out integer); end;
architecture a of reg is
begin
  b : block (clk = '1' and not clk'stable)
  begin
    q <= guarded d;
  end block;
end;
entity tb is end;
architecture a of tb is
  signal clk : bit := '0';
  signal d, q : integer := 0;
  type ints is array (1 to 2) of integer;
  signal qs : ints;
begin
  g : for i in 1 to 2 generate
    r : entity work.reg port map (clk, d + i, qs(i));
  end generate;
  clk <= not clk after 5 ns when now < 50 ns;
  u : entity work.reg port map (clk, d, q);
  process begin
    d <= 3; wait for 7 ns; report integer'image(q);
    d <= 4; wait for 10 ns; report integer'image(q) & " " & integer'image(qs(1)) & " " & integer'image(qs(2));
    wait;
  end process;
end;
