-- An external pathname whose generate index, computed from a generic, lies outside the generate
-- statement's range names no block.
entity tb is
  generic (k : natural := 3);
end entity tb;

architecture sim of tb is
begin
  g : for i in 0 to 2 generate
    signal s : bit := '1';
  begin
  end generate;
  process
    alias a is <<signal .tb.g(k * 2).s : bit>>;
  begin
    report bit'image(a);
    wait;
  end process;
end architecture sim;
