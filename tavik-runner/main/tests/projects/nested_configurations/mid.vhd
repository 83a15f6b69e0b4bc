entity mid is
  port (x : in integer; y : out integer);
end entity mid;

architecture struct of mid is
  component stage is
    generic (NAME : string; GAIN : integer := 2);
    port (x : in integer; y : out integer);
  end component;
  signal t : integer := 0;
begin
  s1 : stage generic map (NAME => "s1") port map (x, t);
  s2 : stage generic map (NAME => "s2") port map (x => t, y => y);
end architecture struct;
