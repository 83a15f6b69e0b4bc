-- A -g value outside the subtype of the generic.
entity tb is
  generic (width : natural := 8);
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "width " & integer'image(width);
    wait;
  end process;
end architecture sim;
