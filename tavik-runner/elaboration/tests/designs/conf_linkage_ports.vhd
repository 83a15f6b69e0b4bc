entity pad is
  port (a : in integer; y : out integer := 0; analog : linkage bit);
end entity pad;

architecture rtl of pad is
begin
  y <= a * 2;
end architecture rtl;

entity wrapper is
  port (a : in integer; y : out integer := 0; pin : linkage bit);
end entity wrapper;

architecture rtl of wrapper is
begin
  inner : entity work.pad port map (a => a, y => y, analog => pin);
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  component pad is
    port (a : in integer; y : out integer := 0; analog : linkage bit);
  end component pad;
  signal x, y1, y2, y3 : integer := 0;
  signal wire : bit := '1';
begin
  u1 : entity work.wrapper port map (a => x, y => y1, pin => wire);
  u2 : entity work.pad port map (a => y1, y => y2, analog => open);
  u3 : pad port map (a => y2, y => y3, analog => wire);
  wire <= '0' after 2 ns;
  process
  begin
    x <= 3;
    wait for 1 ns;
    report "y1 " & integer'image(y1) & " y2 " & integer'image(y2) & " y3 " & integer'image(y3) & " wire " & bit'image(wire);
    wait for 2 ns;
    report "wire " & bit'image(wire) & " driven by one source";
    wait;
  end process;
end architecture sim;
