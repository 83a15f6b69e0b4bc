-- A -g value that is no literal of the generic's type.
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
