entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "hello";
    wait;
  end process;
end architecture sim;
