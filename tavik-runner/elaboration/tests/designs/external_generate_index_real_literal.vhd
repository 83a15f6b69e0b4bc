-- An external pathname whose generate index is a real literal: no discrete value, even though its value is
-- that of a generated block's index; an error at the name.
entity tb is
end entity;

architecture sim of tb is
begin
  g : for i in 0 to 3 generate
    signal s : integer := 10 * i;
  begin
  end generate;

  process
  begin
    report "g(2.0).s = " & integer'image(<<signal .tb.g(2.0).s : integer>>);
    wait;
  end process;
end architecture;
