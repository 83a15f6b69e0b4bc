entity tb is
end entity tb;

architecture sim of tb is
  signal taps : bit_vector(0 to 3) := "1011";
  signal outs : bit_vector(0 to 3);
begin
  g : for i in 0 to 3 generate
    process (taps)
    begin
      outs(i) <= taps(i) xor taps(i + 1);
    end process;
  end generate g;
end architecture sim;
