entity leaf is
  generic (K : integer := 1);
  port (x : out integer);
end entity;
architecture a of leaf is
begin
  x <= 100 * K;
end architecture;
