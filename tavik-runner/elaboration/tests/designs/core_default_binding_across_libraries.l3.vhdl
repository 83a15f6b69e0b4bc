entity meter is
  generic (K : integer := 1);
  port (x : out integer);
end entity;
architecture a of meter is
begin
  x <= 1000 * K;
end architecture;
