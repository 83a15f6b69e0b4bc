entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    wait for 2 us;
    report "finishing";
    std.env.finish;
  end process;
end architecture sim;
