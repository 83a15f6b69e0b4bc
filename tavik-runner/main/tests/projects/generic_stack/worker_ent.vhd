entity worker is
  generic (N : positive := 3);
  port (done : out boolean);
end entity worker;
