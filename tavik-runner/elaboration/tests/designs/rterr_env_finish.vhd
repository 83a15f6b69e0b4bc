entity tb is
end entity tb;

architecture sim of tb is
  signal done : bit := '0';
begin
  done <= '1' after 30 ns;

  process (done)
  begin
    if done = '1' then
      report "finishing";
      std.env.finish(2);
    end if;
  end process;
end architecture sim;
