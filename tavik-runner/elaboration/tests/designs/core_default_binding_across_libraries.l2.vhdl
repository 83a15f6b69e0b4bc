entity leaf is
  generic (K : integer := 1);
  port (x : out integer);
end entity;
architecture a of leaf is
begin
  x <= 10 * K;
end architecture;
