-- A construct not yet supported is a located error with exit status 1: an external pathname whose
-- generate index is not static.
entity tb is
  generic (k : natural := 1);
end entity tb;

architecture sim of tb is
begin
  g : for i in 0 to 2 generate
    signal s : bit := '1';
  begin
  end generate;
  process
    alias a is <<signal .tb.g(k).s : bit>>;
  begin
    report bit'image(a);
    wait;
  end process;
end architecture sim;
