entity top is
end entity top;

architecture sim of top is
  component mid is
    port (x : in integer; y : out integer);
  end component;
  component stage is
    generic (NAME : string; GAIN : integer := 2);
    port (x : in integer; y : out integer);
  end component;
  signal a, b, c : integer := 0;
begin
  m : mid port map (a, b);
  last : stage generic map (NAME => "last") port map (b, c);
  process
  begin
    a <= 5;
    wait for 1 ns;
    report "c = " & integer'image(c);
    wait;
  end process;
end architecture sim;
