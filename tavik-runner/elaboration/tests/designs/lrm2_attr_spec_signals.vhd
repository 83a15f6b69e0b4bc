entity tb is
end entity tb;

architecture sim of tb is
  attribute width : natural;
  attribute label_text : string;
  attribute weight : real;
  signal data : bit_vector(7 downto 0);
  signal flag, strobe : bit;
  constant depth : integer := 16;
  attribute width of data : signal is 8;
  attribute width of flag, strobe : signal is 1;
  attribute label_text of data : signal is "data bus";
  attribute weight of depth : constant is 2.5;
begin
  process
    variable total : natural;
  begin
    total := data'width + flag'width + strobe'width;
    assert total = 10 report "width sum " & integer'image(total);
    assert data'label_text = "data bus";
    assert data'label_text = ("data " & "bus");
    assert depth'weight * 2.0 = 5.0;
    report "data " & data'label_text & " width " & integer'image(data'width)
      & " weight " & real'image(depth'weight);
    wait;
  end process;
end architecture sim;
