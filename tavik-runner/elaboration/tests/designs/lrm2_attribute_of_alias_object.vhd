entity tb is
end entity tb;

architecture sim of tb is
  signal data : bit_vector(7 downto 0) := x"00";
  alias low : bit_vector(3 downto 0) is data(3 downto 0);
  attribute tag : string;
  attribute tag of data : signal is "bus";
begin
  process
  begin
    data(1) <= '1' after 2 ns;
    wait for 3 ns;
    assert low'event = false and low'last_event = 1 ns and low = "0010";
    assert data'tag = "bus";
    assert low'length = 4 and low'left = 3;
    report "alias attributes " & time'image(low'last_event) & " " & boolean'image(low'stable(2 ns)) & " "
      & data'tag & " " & data'path_name;
    wait;
  end process;
end architecture sim;
