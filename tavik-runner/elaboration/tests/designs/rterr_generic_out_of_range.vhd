entity delay_line is
  generic (stages : natural);
  port (d : in bit; q : out bit);
end entity delay_line;

architecture rtl of delay_line is
begin
  q <= d;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  constant depth : integer := 2;
  signal d, q : bit;
begin
  u : entity work.delay_line
    generic map (stages => depth - 3)
    port map (d => d, q => q);
end architecture sim;
