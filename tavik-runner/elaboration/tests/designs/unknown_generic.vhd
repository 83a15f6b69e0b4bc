-- A generic assignment of the run that names no generic of the top: an elaboration error.
entity tb is
  generic (n : integer := 3);
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "n=" & integer'image(n);
    wait;
  end process;
end architecture sim;
