-- A top whose generic has no default and no -g value.
entity tb is
  generic (width : natural);
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "width " & integer'image(width);
    wait;
  end process;
end architecture sim;
